/*
 * Interpolates given points, either as a height over x or as a path over t, and supplies
 * repeatable noise. A Curve carries its own spline, so it may outlive the points it was built
 * from.
 */
#include "faces/sculpt/Shapes.h"

#include <boost/math/interpolators/makima.hpp>
#include <glm/gtx/spline.hpp>
#include <stb/stb_perlin.h>

#include <algorithm>

namespace glimmora::tools {

Curve curveThrough(const std::vector<vec2>& points)
{
    std::vector<float> xs, ys;
    for (const vec2& point : points) {
        xs.push_back(point.x);
        ys.push_back(point.y);
    }
    const boost::math::interpolators::makima spline(std::move(xs), std::move(ys));
    // The spline throws outside its range, so x is first held between the end points.
    return
        [spline, low = points.front().x, high = points.back().x](float x) { return spline(std::clamp(x, low, high)); };
}

vec2 alongPath(const std::vector<vec2>& points, float t)
{
    const int last = static_cast<int>(points.size()) - 1;
    // At t = 1 this stays on the last span, with a local position of 1. With five points and t =
    // 0.6, t * last is 2.4: span 2, 0.4 of the way along.
    const int span = std::clamp(static_cast<int>(t * last), 0, last - 1);
    const vec2 from = points.at(span), to = points.at(span + 1);
    const vec2 before = span > 0 ? points[span - 1] : 2.f * from - to;
    const vec2 after = span + 1 < last ? points[span + 2] : 2.f * to - from;
    return glm::catmullRom(before, from, to, after, t * last - span);
}

float noise(vec2 place, float seed)
{
    // Perlin noise is 0 where all coordinates are whole; the fraction keeps whole seeds off those
    // points.
    return 1.5f * stb_perlin_noise3(place.x, place.y, seed + 0.37f, 0, 0, 0);
}

} // namespace glimmora::tools
