#pragma once

#include "runtime/display/Sprite.h"

namespace glimmora {

/// The "CUSTOMIZE" sign that stands in for the collapsed sliders. It takes no pointer input.
class SliderModuleCTA : public Sprite {
public:
    SliderModuleCTA();

    /// Both start at once, whatever the delay.
    void animateIn(double delay = 0);
    void animateOut(double delay = 0);

private:
    std::shared_ptr<Sprite> holder_;
};

} // namespace glimmora
