#pragma once

#include "engine/scene/headphones/HeadphonesContainer.h"
#include "runtime/core/Run.h"

#include <map>

namespace glimmora {

/// The stage on which the headphones, and with them the particle face, slide into view and out of it.
/// It sends Event::COMPLETE when a model has loaded.
class HeadContainer : public ObjectContainer3D, public Singleton<HeadContainer> {
public:
    static constexpr double Y_HIDDEN = -1700, Y_SHOWN = -100;
    static constexpr std::string_view STATE_OUT = "stateOut", STATE_IN = "stateIn",
                                      STATE_ANIMATING_IN = "stateAnimatingIn",
                                      STATE_ANIMATING_OUT = "stateAnimatingOut";

    HeadContainer();

    /// Slides the present model out and a file of `headphonesPath` in, unless that is the one asked for last.
    /// If the file cannot be loaded, the face comes in without headphones.
    void loadHeadphones(const std::string& file);
    /// The first model slides in once it has loaded and the stage is active.
    void setActive(bool active);

    /// A slide replaces the one that is running, whose callback then never comes.
    void animateIn(Callback<> onComplete = {});
    void animateOut(Callback<> onComplete = {});

    const std::shared_ptr<HeadphonesContainer>& currentHeadphonesContainer() const { return current_; }
    /// Names the slide that was started last, whether or not it has ended.
    std::string_view state() const { return state_; }

private:
    void beginModel();
    void onModelLoaded();
    void onModelFailed(const std::string& file);
    void setLoaded(bool loaded);
    void showIfActive();
    void slide(std::string_view state, double goal, Callback<> onComplete);

    std::optional<std::string> lastHeadphonesURL_;
    std::shared_ptr<HeadphonesContainer> current_;
    std::map<std::string, std::shared_ptr<HeadphonesContainer>> headphonesByURL_;
    std::string_view state_ = STATE_OUT;
    bool active_ = false;
    bool loaded_ = false;   ///< some model has loaded since the last new one was begun
    bool failed_ = false;   ///< the current model will never come
    bool swapping_ = false; ///< sliding out, with the next model to follow
};

} // namespace glimmora
