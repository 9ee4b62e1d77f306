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

inline Stereo operator+(Stereo a, Stereo b)
{
    return {a.left + b.left, a.right + b.right};
}

/// Each side within -1 to 1, and NaN as silence.
inline Stereo limited(Stereo frame)
{
    const auto limit = [](float sample) { return std::isnan(sample) ? 0 : std::clamp(sample, -1.0F, 1.0F); };
    return {limit(frame.left), limit(frame.right)};
}

/// The peak levels once one more frame has been heard.
inline Stereo raisedTo(Stereo peaks, Stereo frame)
{
    return limited({std::max(peaks.left, std::abs(frame.left)), std::max(peaks.right, std::abs(frame.right))});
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
