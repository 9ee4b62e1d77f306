#pragma once

#include "runtime/core/Numbers.h"

#include <array>

namespace glimmora {

enum class Channel { Red, Green, Blue, Alpha };

/// Each channel, in the order of Channel, becomes value × multiplier + offset. Offsets count in levels, 0 to 255.
struct ColorTransform {
    std::array<double, 4> multiplier{1, 1, 1, 1};
    std::array<double, 4> offset{0, 0, 0, 0};

    /// Replaces every colour with this one, and keeps the alpha.
    static ColorTransform tint(Rgb colour);
    static ColorTransform between(const ColorTransform& from, const ColorTransform& to, double amount);

    [[nodiscard]] ColorTransform then(const ColorTransform& next) const;
    bool operator==(const ColorTransform&) const = default;
};

/// Four rows, one for each channel, of five: the weights of red, green, blue and alpha, then an offset in levels.
struct ColorMatrix {
    std::array<double, 20> values{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    /// Keeps only the brightness, in the given colour: white becomes that colour and black stays black.
    static ColorMatrix colorize(Rgb colour);

    bool operator==(const ColorMatrix&) const = default;
};

/// The level, 0 to 255, of one channel of 0xAARRGGBB.
constexpr int level(std::uint32_t argb, Channel channel)
{
    constexpr std::array SHIFTS{16, 8, 0, 24};
    return static_cast<int>(argb >> SHIFTS[static_cast<std::size_t>(channel)] & 0xFF);
}

/// Blends red, green and blue separately.
Rgb mixColours(Rgb from, Rgb to, double amount);

} // namespace glimmora
