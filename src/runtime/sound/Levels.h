#pragma once

#include "platform/Sound.h"
#include "runtime/core/Numbers.h"

#include <algorithm>

namespace glimmora {

/// What a transform multiplies each side by. Panning turns the far side down and leaves the near one alone.
inline Stereo gainsOf(SoundTransform transform)
{
    const auto unit = [](double value) { return static_cast<float>(value > 0 ? std::min(value, 1.0) : 0); };
    return {unit(transform.volume) * unit(1 - transform.pan), unit(transform.volume) * unit(1 + transform.pan)};
}

inline Stereo operator*(Stereo frame, Stereo gains)
{
    return {frame.left * gains.left, frame.right * gains.right};
}

/// The highest level of each side, at most 1.
inline Stereo peaksOf(std::span<const Stereo> frames)
{
    Stereo peaks;
    for (const Stereo frame : frames)
        peaks = {std::max(peaks.left, std::abs(frame.left)), std::max(peaks.right, std::abs(frame.right))};
    return {std::min(peaks.left, 1.0F), std::min(peaks.right, 1.0F)};
}

constexpr std::int64_t framesIn(double milliseconds)
{
    return toInt<std::int64_t>(milliseconds * SAMPLE_RATE / 1000);
}

constexpr double millisecondsOf(std::int64_t frames)
{
    return static_cast<double>(frames) * 1000 / SAMPLE_RATE;
}

} // namespace glimmora
