/*
 * Turns drawn corners into dense points and wraps curves as functions of t. roundCorners does the
 * drawing work, and arch measures its points by length so that equal steps of t cover equal
 * distances. The paths hold copies of their data, so they may outlive the arguments they were made
 * from.
 */
#include "headphones/shapes/Curves.h"

#include <algorithm>
#include <cmath>

namespace glimmora::tools {

std::vector<glm::vec2> roundCorners(const std::vector<Corner>& corners, float detail)
{
    // Dropping near repeats also keeps every segment longer than zero, which arch relies on when
    // it divides by a segment's length.
    constexpr float SAME_POINT = 0.05f;
    std::vector<glm::vec2> points;
    const auto add = [&](glm::vec2 point) {
        if (points.empty() || glm::distance(points.back(), point) > SAME_POINT)
            points.push_back(point);
    };
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const glm::vec2 corner(corners[i].x, corners[i].y);
        const float fillet = corners[i].fillet;
        if (fillet == 0) {
            add(corner);
            continue;
        }
        // Two fillets that want more than the edge between them share it in proportion.
        const auto towards = [&](const Corner& other) {
            const glm::vec2 edge = glm::vec2(other.x, other.y) - corner;
            // On an edge of 20, fillets of 10 and 30 want 40, so they get 5 and 15 and just meet.
            // On an edge of 50 each gets its full size.
            return corner + edge * fillet / std::max(glm::length(edge), fillet + other.fillet);
        };
        // The first and last corners must have no fillet: they lack a neighbour, and at() would
        // throw.
        const glm::vec2 from = towards(corners.at(i - 1)), to = towards(corners.at(i + 1));
        const long steps = std::max(1l, std::lround(1.4f * detail * std::sqrt(fillet)));
        for (long step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // A quadratic Bézier curve with the corner as its control point, so it leaves and
            // joins both edges without a kink.
            add(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
        }
    }
    return points;
}

Path arch(const std::vector<Corner>& rightHalf)
{
    constexpr float FINE = 40;
    const std::vector<glm::vec2> points = roundCorners(rightHalf, FINE);
    std::vector<float> lengths = {0};
    for (std::size_t i = 1; i < points.size(); ++i)
        lengths.push_back(lengths.back() + glm::distance(points[i - 1], points[i]));

    return [=](float t) {
        const float length = std::abs(t) * lengths.back();
        // Leaving the last length out of the search keeps i on a real segment at t = 1. Slightly
        // beyond, mix carries on along the last segment, which sweep needs when it samples past
        // the ends.
        const auto i = std::upper_bound(lengths.begin(), lengths.end() - 1, length) - lengths.begin();
        const glm::vec2 point =
            glm::mix(points[i - 1], points[i], (length - lengths[i - 1]) / (lengths[i] - lengths[i - 1]));
        return glm::vec3(std::copysign(point.x, t), point.y, 0);
    };
}

Path stretch(const Path& path, float from, float to)
{
    // Maps -1..1 on to from..to: with 0.5 and 1, t = 0 asks the path for 0.75.
    return [=](float t) { return path(glm::mix(from, to, (t + 1) / 2)); };
}

Path line(glm::vec3 from, glm::vec3 to)
{
    return [=](float t) { return glm::mix(from, to, (t + 1) / 2); };
}

Path hoop(float halfWidth, float height, float degrees)
{
    return [=](float t) {
        const float angle = glm::radians(degrees) * t;
        return glm::vec3(0, height * std::cos(angle), halfWidth * std::sin(angle));
    };
}

} // namespace glimmora::tools
