#pragma once

#include "engine/shell/Main.h"
#include "runtime/display/InputEvents.h"

namespace glimmora {

/// Turns the shell into the phone application: its configuration, its splash, the pinch, and the pause while it is in
/// the background. An entry for a kind of phone derives from it and names the chooser of music sources.
class MainMobile : public Main {
protected:
    MainMobile();

    void init() override;
    void introIn() override;

    /// The application has left the foreground.
    virtual void deactivate();

private:
    void configure();
    void fitSplash();
    void activate();
    void zoom(const GestureEvent& event);

    std::shared_ptr<Sprite> splash_; ///< until the intro takes over
    bool musicWasPlaying_ = false;
};

} // namespace glimmora
