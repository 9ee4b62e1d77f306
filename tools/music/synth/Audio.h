#pragma once

#include <glm/glm.hpp>

#include <cmath>
#include <numbers>
#include <vector>

namespace glimmora::tools {

constexpr int SAMPLE_RATE = 44100;
constexpr float TURN = 2 * std::numbers::pi_v<float>;

/// The left and the right sample of one instant.
using Frame = glm::vec2;
using Audio = std::vector<Frame>;

inline std::size_t framesIn(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

inline float fromDecibels(float decibels)
{
    return std::pow(10.0f, decibels / 20);
}

/// The gains that place a sound between left (-1) and right (1) at constant power.
inline Frame panned(float position)
{
    const float angle = (position + 1) * TURN / 8;
    return std::numbers::sqrt2_v<float> * Frame(std::cos(angle), std::sin(angle));
}

} // namespace glimmora::tools
