#pragma once

#include "desktop/sliders/TarvexSlider.h"
#include "engine/shell/ICustomiseSliders.h"
#include "runtime/core/Factory.h"
#include "runtime/tween/DelayedCall.h"

namespace glimmora {

class FullScreenButton;
class NavigationDivider;
class SliderModuleCTA;

/// The panel on the left edge: the user's colour, effect and particle-size sliders, and the full-screen button, whose
/// click it reports as NavigationEvent::FULLSCREEN.
class SliderModule : public Sprite, public ICustomiseSliders, public Singleton<SliderModule> {
public:
    SliderModule() : Singleton(this) {}

    std::shared_ptr<TarvexSlider> sliderColour;
    std::shared_ptr<TarvexSlider> sliderEffects;
    std::shared_ptr<TarvexSlider> sliderParticleSize;

    /// With it, the panel opens under the pointer and collapses to its sign; without it, it has no sliders to show.
    /// A change takes effect at the next show, hide, layout or pointer event.
    bool slideControlMode = false;

    virtual void animateIn(double delay = 0);
    virtual void animateOut(double delay = 0);
    virtual void resize(double width, double height);
    void updateHighlightColour(Rgb colour);

    void tweenSliders(double colour, double particleSize, double seconds, double delay) override;

protected:
    static constexpr double AUTO_HIDE_DELAY = 5;

    using SliderClass = Factory<TarvexSlider, Reflected&, std::string, double, double, double, std::string, bool>;

    void setUp() override { init(); }
    /// Builds the panel. An override that does not call it replaces animateIn, animateOut and resize as well.
    virtual void init();
    /// Binds three sliders of that class to the shell's renderer: `buildSliders(*container_, classOf<TarvexSlider>)`.
    void buildSliders(Sprite& parent, const SliderClass& sliderClass);
    /// Glitch the sliders in or out, one shortly after the other.
    void showSliders(double delay);
    void hideSliders(double delay);

    const std::shared_ptr<Sprite> container_ = add<Sprite>();
    std::vector<std::shared_ptr<TarvexSlider>> sliderArr_;
    bool isAnimatedIn_ = false;

private:
    void buildContent();
    void followStage();
    void showFullScreenState();
    void layOut();
    void onRollOver();
    void onRollOut();
    void onFullScreenClick();

    std::shared_ptr<Sprite> contentContainer_;
    std::shared_ptr<NavigationDivider> upperDivider_;
    std::shared_ptr<NavigationDivider> lowerDivider_;
    std::shared_ptr<FullScreenButton> fullscreenButton_;
    std::shared_ptr<SliderModuleCTA> cta_;
    std::shared_ptr<Shape> hitBox_;  ///< along the left edge
    std::shared_ptr<Shape> hitBox2_; ///< under the open panel
    bool isOver_ = false;
    bool isSliding_ = false;
    double stageHeight_ = 0;
    PendingCall autoHide_;
};

} // namespace glimmora
