#pragma once

#include "runtime/tween/Tween.h"

namespace glimmora {

/// The seconds that a widget takes to appear, to go and to change its look.
inline constexpr double FADE = 0.3;

/// The interface's plain fade: linear, and switching the visibility. Being a tween, it can be continued:
///
///     fadeIn(*container_, delay).then(this, &Confirmation::animatedIn);
class Fade : public Tween {
public:
    Fade(DisplayObject& object, double goal, double wait) : Tween(object, FADE)
    {
        fadeTo(goal).ease(linear).delay(wait);
    }
};

inline Fade fadeIn(DisplayObject& object, double delay = 0)
{
    return {object, 1, delay};
}

inline Fade fadeOut(DisplayObject& object, double delay = 0)
{
    return {object, 0, delay};
}

/// Adds the hidden sprite that holds a widget's parts until the widget fades it in.
std::shared_ptr<Sprite> addHiddenContainer(Sprite& parent);

} // namespace glimmora
