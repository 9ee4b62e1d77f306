/*
 * Makes solids as stacks of rings that skin joins into a mesh. turn spins a rounded profile about
 * the x axis, while sweep carries a section along a path and closes both ends. Since skin needs
 * rings of equal count, each function settles the number of points once for the whole piece, and
 * the last point of a ring repeats its first.
 */
#include "headphones/shapes/Solids.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace glimmora::tools {
namespace {

constexpr float QUARTER_TURN = glm::half_pi<float>();

// Grows with the root of the radius, so big pieces gain points slowly. A plain circle rounds to a
// multiple of four, keeping points exactly at top, bottom and sides: radius 48 at detail 1 wants
// 45 and gets 44.
int segmentsRound(float radius, const Outline& outline, float detail)
{
    const int wanted = static_cast<int>(6.5f * detail * std::sqrt(radius));
    if (outline.lobes == 0)
        return std::max(12, (wanted + 2) / 4 * 4);
    // Rounded up to equal shares, so every lobe looks the same and has a point at its peak: 45
    // wanted over 4 lobes gives 48.
    return outline.lobes * std::max(3, (wanted + outline.lobes - 1) / outline.lobes);
}

/// Where a section stands on its path.
struct Station {
    glm::vec3 centre, forwards, outwards, across;
    Section section;
};

// `across` is only a hint. It must not run parallel to the path, or the cross product vanishes;
// below it is squared up against the true direction.
Station stationAt(const Path& path, glm::vec3 across, const Taper& taper, float t)
{
    constexpr float NUDGE = 0.01f;
    // At either end this asks for t just beyond 1 or -1, so a path has to answer there too.
    const glm::vec3 forwards = glm::normalize(path(t + NUDGE) - path(t - NUDGE));
    const glm::vec3 outwards = glm::normalize(glm::cross(across, forwards));
    across = glm::cross(forwards, outwards);
    Section section = taper(t);
    // Keeps the straight part of the section from going negative: a thickness of 3 allows a
    // rounding of 1.5 at most.
    section.rounding = std::min({section.rounding, section.thickness / 2, section.width / 2});
    return {path(t) + outwards * section.lift + across * section.shift, forwards, outwards, across, section};
}

/// The section's outline, or, for an angle up to a quarter turn either way, a ring of the rounding of a bar's end.
Ring ringAt(const Station& station, int cornerSteps, float endAngle = 0)
{
    const Section& section = station.section;
    const glm::vec2 core = glm::vec2(section.thickness, section.width) / 2.f - section.rounding;
    // Moving on by the sine while the rounding shrinks by the cosine traces a quarter circle over
    // the end.
    const glm::vec3 centre = station.centre + station.forwards * section.rounding * std::sin(endAngle);
    const glm::vec2 quadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    Ring ring;
    for (int quadrant = 0; quadrant < 4; ++quadrant)
        for (int step = 0; step < cornerSteps; ++step) {
            // Stopping short of the quadrant's ends keeps the points apart when the section is a circle.
            const float angle = QUARTER_TURN * (quadrant + (step + 0.3f) / (cornerSteps - 0.4f));
            const glm::vec2 point = core * quadrants[quadrant] +
                                    section.rounding * std::cos(endAngle) * glm::vec2(std::cos(angle), std::sin(angle));
            ring.push_back(centre + station.outwards * point.x + station.across * point.y);
        }
    ring.push_back(ring.front());
    return ring;
}

} // namespace

Mesh turn(const std::vector<Corner>& profile, const Outline& outline, float detail)
{
    const int segments = segmentsRound(std::ranges::max(profile, {}, &Corner::y).y, outline, detail);
    std::vector<Ring> rings;
    for (const glm::vec2 point : roundCorners(profile, detail)) {
        Ring& ring = rings.emplace_back();
        for (int i = 0; i <= segments; ++i) {
            // The remainder takes the last point back to angle 0, so it equals the first exactly,
            // without rounding error.
            const float angle = glm::two_pi<float>() * (i % segments) / segments;
            const float radius = point.y * (1 + outline.lobeDepth * std::cos(outline.lobes * angle));
            // Turning from y to z about x gives the anticlockwise order that skin asks for.
            // Tallness stretches y alone.
            ring.emplace_back(point.x, radius * outline.tallness * std::cos(angle), radius * std::sin(angle));
        }
    }
    return skin(rings);
}

Mesh sweep(const Path& path, glm::vec3 across, const Taper& taper, int steps, float detail)
{
    constexpr float SHOULDER = 0.5f * QUARTER_TURN, TIP = 0.9f * QUARTER_TURN;
    steps = static_cast<int>(std::ceil(steps * detail));
    const Station first = stationAt(path, across, taper, -1), last = stationAt(path, across, taper, 1);
    // The middle section decides the corner steps for all rings, even where the taper changes the
    // rounding.
    const float rounding = stationAt(path, across, taper, 0).section.rounding;
    const int cornerSteps = std::max(2, static_cast<int>(detail * (2 + std::sqrt(rounding))));
    // A ring with all its points in one place, which shuts the end at the full rounding beyond the
    // path.
    const auto closed = [](const Station& end, float direction, const Ring& like) {
        return Ring(like.size(), end.centre + end.forwards * end.section.rounding * direction);
    };

    std::vector<Ring> rings = {ringAt(first, cornerSteps, -TIP), ringAt(first, cornerSteps, -SHOULDER)};
    for (int step = 0; step <= steps; ++step)
        rings.push_back(ringAt(stationAt(path, across, taper, 2.f * step / steps - 1), cornerSteps));
    rings.push_back(ringAt(last, cornerSteps, SHOULDER));
    rings.push_back(ringAt(last, cornerSteps, TIP));
    rings.push_back(closed(last, 1, rings.back()));
    // Goes in last, at the front; the ring passed along only supplies the count.
    rings.insert(rings.begin(), closed(first, -1, rings.back()));
    return skin(rings);
}

} // namespace glimmora::tools
