#pragma once

#include "runtime/picture/Picture.h"

#include <variant>

namespace glimmora {

// Sizes are in stage units, whatever the filtered object's own scale.

/// A box blur, applied `quality` times.
struct BlurFilter {
    double blurX = 0;
    double blurY = 0;
    int quality = 1;

    bool operator==(const BlurFilter&) const = default;
};

/// The object's blurred outline, in one colour, behind the object.
struct GlowFilter {
    Rgb colour = WHITE;
    double alpha = 0;
    double blurX = 0;
    double blurY = 0;
    double strength = 1;
    int quality = 2;

    bool operator==(const GlowFilter&) const = default;
};

struct ColorMatrixFilter {
    ColorMatrix matrix;

    bool operator==(const ColorMatrixFilter&) const = default;
};

/// Each pixel is fetched from (level - 128) × scale / 256 away, the levels being those of the map over it.
/// What is fetched from outside the object is transparent.
struct DisplacementMapFilter {
    std::shared_ptr<const Picture> map; ///< one pixel to a unit, mirrored beyond its edges
    Point mapPoint;                     ///< where its corner lies, from the corner of the object's bounds
    Channel componentX = Channel::Red;
    Channel componentY = Channel::Red;
    double scaleX = 0;
    double scaleY = 0;

    bool operator==(const DisplacementMapFilter&) const = default;
};

using Filter = std::variant<BlurFilter, GlowFilter, ColorMatrixFilter, DisplacementMapFilter>;

} // namespace glimmora
