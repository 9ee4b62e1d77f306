#pragma once

#include <glm/glm.hpp>

#include <cmath>
#include <functional>
#include <vector>

namespace glimmora::tools {

using glm::mix;
using glm::vec2;
using glm::vec3;

/// A smooth function through points given in order of x, level beyond the first and the last. Needs four or more.
using Curve = std::function<float(float)>;
Curve curveThrough(const std::vector<vec2>& points);

/// The place at `t`, 0 to 1, on a smooth path through two or more points.
vec2 alongPath(const std::vector<vec2>& points, float t);

/// Smooth noise of about -1 to 1, with features of about one unit.
float noise(vec2 place, float seed = 0);

inline float square(float value)
{
    return value * value;
}

/// Rises smoothly from 0 at `from` to 1 at `to`; either may be the greater.
inline float ramp(float from, float to, float value)
{
    return glm::smoothstep(0.f, 1.f, (value - from) / (to - from));
}

/// 1 at no offset, and about a third at `radius`.
inline float bell(float offset, float radius)
{
    return std::exp(-square(offset / radius));
}

inline float bell(vec2 offset, vec2 radii)
{
    return bell(glm::length(offset / radii), 1);
}

/// The greater value, with the corner between the two filled in over `blend`.
inline float smoothMax(float a, float b, float blend)
{
    return std::max(a, b) + square(std::max(blend - std::abs(a - b), 0.f)) / (4 * blend);
}

/// The height of a unit half-sphere at that distance from its axis; 0 outside it.
inline float dome(float distance)
{
    return std::sqrt(std::max(1 - square(distance), 0.f));
}

/// The offset as seen from a frame that is turned anticlockwise by `radians`.
inline vec2 tilted(vec2 offset, float radians)
{
    const vec2 axis(std::cos(radians), std::sin(radians));
    return {glm::dot(offset, axis), offset.y * axis.x - offset.x * axis.y};
}

} // namespace glimmora::tools
