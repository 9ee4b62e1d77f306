#pragma once

#include "runtime/display/Sprite.h"
#include "toolkit/common/Fade.h"

namespace glimmora {

inline constexpr Rgb RING_GREY = 0x3A3A3A;

/// The halo of a hovered widget and of a lit ring.
inline constexpr GlowFilter SOFT_GLOW{.colour = WHITE, .alpha = 0.3, .blurX = 15, .blurY = 15};

/// Starts a change of look, quick at first: `restyle(*label_).tint(WHITE)`.
class Restyle : public Tween {
public:
    explicit Restyle(DisplayObject& object) : Tween(object, FADE) { ease(quintOut); }
};

inline Restyle restyle(DisplayObject& object)
{
    return Restyle(object);
}

inline void glowIn(DisplayObject& object)
{
    restyle(object).glow(SOFT_GLOW);
}

inline void glowOut(DisplayObject& object)
{
    restyle(object).glow({});
}

/// Adds a disc round the point (`centre`, `centre`). A ring is a disc with a smaller, black one on top.
std::shared_ptr<Shape> addDisc(Sprite& parent, double centre, double radius, Rgb colour);

/// Centres the object, on whole units, in a box of that size at its parent's origin, and then nudges it.
void centreIn(DisplayObject& object, double width, double height, Point nudge = {});

} // namespace glimmora
