/*
 * Raises the nose from a ridge, a tip and two wings, then cuts the nostrils and shades the groove
 * around each wing. Curves along y give the ridge its height and width, and x is folded so that
 * one side serves both.
 */
#include "faces/sculpt/Features.h"

namespace glimmora::tools {
namespace {

constexpr float AVERAGE_LENGTH = 47;

} // namespace

void addNose(Skin& skin, vec2 place, const Nose& nose)
{
    static const Curve profile = curveThrough(
        {{-49, 0.5f}, {-42, 0.92f}, {-36, 1}, {-28, 0.86f}, {-14, 0.52f}, {-2, 0.2f}, {6, 0.05f}, {14, 0}, {20, 0}});
    static const Curve halfWidth = curveThrough({{-48, 7}, {-37, 10.6f}, {-26, 11}, {-14, 9.8f}, {0, 7.8f}, {14, 9}});

    // Scales the place to the average nose, for which all the figures below hold. On a nose 50
    // long, y = -50 becomes -47.
    const float y = place.y * AVERAGE_LENGTH / nose.length;
    const vec2 side(std::abs(place.x) / mix(nose.width, nose.bridge, ramp(-36, -14, y)), y);

    // The underside is lowest in the middle and lifts over the nostrils.
    const float overBase = y + AVERAGE_LENGTH + 1 - 3.2f * ramp(1, 9, side.x);
    const float underside = mix(ramp(-2, 10, overBase), dome(1 - glm::clamp(overBase / 12, 0.f, 1.f)), 0.55f);
    const float section = std::exp(-std::pow(side.x / halfWidth(y), 2.1f));
    const float tip = 1.3f * bell(side - vec2(0, -36.5f), {7.5f, 6});
    const float ridge = (nose.projection * profile(y) * section + tip) * underside;

    const float fromWing = glm::length(tilted(side - vec2(10.6f, -38.6f), -0.25f) / vec2(7.2f, 7.2f));
    const float wing = 7.5f * mix(dome(fromWing), ramp(1.25f, 0.2f, fromWing), 0.55f);
    const float flank = 2.5f * bell(side - vec2(9, -29), {8, 10});
    // The cube root of summed cubes joins the forms without a seam, and the larger dominates: 10
    // and 5 give 10.4, while 10 and 10 give 12.6.
    skin.height += std::cbrt(std::pow(ridge, 3.f) + std::pow(wing + flank, 3.f));

    const float nostril = ramp(1.35f, 0.55f, glm::length(tilted(side - vec2(8.4f, -44), 0.2f) / vec2(4.2f, 1.8f)));
    const float groove = bell(fromWing - 1.05f, 0.16f) * ramp(11, 16, side.x) * ramp(-31, -39, y);
    skin.height -= 1.5f * nostril;
    skin.tone *= (1 - 0.9f * nostril) * (1 - 0.3f * groove);
    skin.gloss *= (1 + 0.8f * section * ramp(10, -5, y) * underside) * (1 - nostril);
}

} // namespace glimmora::tools
