#pragma once

#include "foundation/events/ContentEvent.h"
#include "toolkit/transitions/DisplacementGlitchEffect.h"

namespace glimmora {

/// A title that glitches in and out, and passes on its effect's ANIMATED_IN and ANIMATED_OUT.
class NavigationTitle : public Sprite {
public:
    explicit NavigationTitle(std::shared_ptr<DisplayObject> title)
        : effect_(add<DisplacementGlitchEffect>(std::move(title)))
    {
        relay(*effect_, ContentEvent::ANIMATED_IN, ContentEvent::ANIMATED_OUT);
    }

    /// For its host's use; it changes nothing here.
    bool selected = false;

    void animateIn(double delay = 0) { effect_->animateIn(delay); }
    void animateOut(double delay = 0) { effect_->animateOut(delay); }

private:
    std::shared_ptr<DisplacementGlitchEffect> effect_;
};

} // namespace glimmora
