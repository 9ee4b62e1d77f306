#pragma once

#include "runtime/gpu/Gpu.h"

#include <array>

namespace glimmora {

/// Pairs of blend factors, by name and by number.
struct GLBlendmodePresets {
    /// A fragment adds its colour times its alpha to the picture.
    static constexpr Blend ADD{BlendFactor::SourceAlpha, BlendFactor::One};

    static constexpr std::array blendFactors{
        BlendFactor::DestinationAlpha,
        BlendFactor::DestinationColour,
        BlendFactor::One,
        BlendFactor::OneMinusDestinationAlpha,
        BlendFactor::OneMinusDestinationColour,
        BlendFactor::OneMinusSourceAlpha,
        BlendFactor::OneMinusSourceColour,
        BlendFactor::SourceAlpha,
        BlendFactor::SourceColour,
        BlendFactor::Zero,
    };

    static Blend random();
    /// The tens of `n` pick the source factor and its units the destination's. It wraps round at 100, both ways.
    static Blend indexed(int n);
    /// One of eight pairs of modes that look well together.
    static std::array<Blend, 2> indexedPrettyDoubles(int n);
    /// Its place in blendFactors, or -1.
    static int indexOf(BlendFactor factor);
};

} // namespace glimmora
