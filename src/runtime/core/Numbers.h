#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace glimmora {

/// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

inline constexpr Rgb BLACK = 0x000000, WHITE = 0xFFFFFF;
inline constexpr double PI = 3.141592653589793;

/// The one way from a real to an integer: towards zero, NaN as 0, and the nearest limit for what does not fit.
template <class Integer = int>
constexpr Integer toInt(double value)
{
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return value == value ? static_cast<Integer>(value) : 0;
}

/// The nearest whole number, halves going up: 2.5 gives 3 and -2.5 gives -2.
inline double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

constexpr double radians(double degrees)
{
    return degrees * PI / 180;
}

constexpr double degrees(double radians)
{
    return radians * 180 / PI;
}

/// `from` at 0 and exactly `to` at 1.
constexpr double mix(double from, double to, double amount)
{
    return amount == 1 ? to : from + (to - from) * amount;
}

} // namespace glimmora
