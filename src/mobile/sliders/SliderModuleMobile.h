#pragma once

#include "desktop/sliders/SliderModule.h"

namespace glimmora {

class MobileIconButton;

/// The three sliders over the whole screen, between two dimmed bands that cover the visualiser's buttons.
/// It starts closed, and its own button closes it again.
class SliderModuleMobile : public SliderModule, public Singleton<SliderModuleMobile> {
public:
    using Singleton<SliderModuleMobile>::singleton;

    SliderModuleMobile() : Singleton<SliderModuleMobile>(this) {}

    void animateIn(double delay = 0) override;
    void animateOut(double delay = 0) override;
    void resize(double width, double height) override;

protected:
    void init() override;

private:
    /// False if it was so already.
    bool setOpen(bool open);
    void stackSliders(double width, double height);

    std::shared_ptr<Shape> dimming_;
    std::shared_ptr<MobileIconButton> closeButton_;
    PendingCall dimmingChange_;
};

} // namespace glimmora
