#pragma once

#include "runtime/picture/Picture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace glimmora {

inline constexpr Rgb RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF;

struct Probe {
    int x;
    int y;
    Rgb colour;
};

/// Expects each of these pixels to have its colour, give or take `tolerance` levels in each channel.
inline void expectColours(const Picture& picture, const std::vector<Probe>& probes, int tolerance = 3)
{
    for (const Probe& probe : probes) {
        const Rgb found = picture.pixel(probe.x, probe.y) & WHITE;
        int difference = 0;
        for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue})
            difference = std::max(difference, std::abs(level(found, channel) - level(probe.colour, channel)));
        EXPECT_LE(difference, tolerance) << fmt::format("({}, {}) is {:06X}, not {:06X}", probe.x, probe.y, found,
                                                        probe.colour);
    }
}

} // namespace glimmora
