/*
 * Works both eyes into the skin at one place, from the relief of the lids to the eyeball and the
 * lashes. The curves of the lids are worked out once for the place's x, and all three steps
 * measure from them. The steps run in a fixed order: the eyeball replaces the tone that the lids
 * left, and the lashes then darken whatever lies beneath them.
 */
#include "faces/sculpt/Features.h"

#include <numbers>

namespace glimmora::tools {
namespace {

constexpr float INNER_CORNER_Y = -2;
constexpr float IRIS_RADIUS = 6.3f, PUPIL_RADIUS = 2.6f;
constexpr float RESTING_OPENING = 5;

/// An arch from 0 through 1 to 0 as `t` runs from 0 to 1. A `lean` below 1 brings its top nearer the start.
float arch(float t, float lean)
{
    // In float, the sine at the far end comes out a hair below 0. Callers raise the result to
    // fractional powers, which would turn that into NaN, hence the floor.
    return std::max(std::sin(std::numbers::pi_v<float> * std::pow(glm::clamp(t, 0.f, 1.f), lean)), 0.f);
}

/// The lines of an eye where they cross one x.
struct Lids {
    float t; ///< 0 at the inner corner, 1 at the outer
    float upper, lower, crease;
};

// Follows a line from the inner corner to the outer and sets each curve off from it by an arch. A
// pupil sits at t = 0.51, so with a width of 30 the corners lie at x = 16.2 and 46.2. Outside them
// t runs on past 0 and 1, which lets later steps fade out softly.
Lids lidsAt(float x, const Eyes& eyes)
{
    const float t = (x - PUPIL_X) / eyes.width + 0.51f;
    const float corners = mix(INNER_CORNER_Y, eyes.tilt, t);
    const float lower = corners - eyes.lowerLid * arch(t, 1.2f);
    const bool open = eyes.opening > 0;
    // A closed eye has no opening to carry the crease, so it borrows the resting one. With an
    // opening of 10 and a crease of 3, the fold tops out 13 above the corners' line, 3 over the
    // lid.
    const float fold = (open ? eyes.opening : RESTING_OPENING) + eyes.crease;
    // When closed, the upper lid falls onto the lower one, so `within` in paintEyeball can't rise
    // above 0.
    return {t, open ? corners + eyes.opening * std::pow(arch(t, 0.9f), 0.85f) : lower, lower,
            corners - 1 + (fold + 1) * std::pow(arch(0.1f + 0.76f * t, 0.95f), 0.8f)};
}

void shapeLids(Skin& skin, vec2 side, const Lids& lids, const Eyes& eyes)
{
    const float across = side.x - PUPIL_X;
    // The bulge falls back towards the temple and curves away from the pupil. Its blend into the
    // face widens below the eye, from 3 at y = 0 to 6.5 at y = -10.
    const float ball = -0.3f - 0.14f * across - square(across) / 38 - square(side.y - 1) / 32;
    skin.height = mix(skin.height, smoothMax(skin.height, ball, side.y < 0 ? 3 - 0.35f * side.y : 3),
                      ramp(24, 18, glm::length(vec2(across, side.y))));

    const float span = ramp(-0.12f, 0.15f, lids.t) * ramp(1.2f, 0.9f, lids.t);
    const float folded = span * (eyes.opening > 0 ? 1 : 0.3f);
    const float overCrease = side.y - lids.crease;
    skin.height += folded * (0.7f * bell(overCrease - 2.5f, 2.5f) - 0.6f * bell(overCrease, 0.9f));
    skin.tone *= 1 - 0.5f * folded * bell(overCrease, 0.9f);
    skin.height += 0.3f * arch(lids.t, 1) * bell(side.y - lids.lower + 2, 2);

    const float outerLid = bell(tilted(side - vec2(PUPIL_X + 9, 4), 0.2f), {12, 7.5f});
    skin.tone *= 1 - eyes.shadow * std::max(outerLid, 0.6f * span * bell(overCrease, 4));
}

// Takes the unfolded place, unlike its neighbours: gaze and lamp point the same way in both eyes
// and must not be mirrored.
void paintEyeball(Skin& skin, vec2 place, const Lids& lids, const Sitter& sitter)
{
    const float within = std::min(lids.upper - place.y, place.y - lids.lower);
    const float shown = ramp(0, 0.5f, within);
    const vec2 offset = place - vec2(std::copysign(PUPIL_X, place.x), 1) - sitter.eyes.gaze;
    const float radius = glm::length(offset);

    // Light crosses the cornea and pools in the iris on the side away from the lamp.
    const vec2 lamp = glm::normalize(vec2(sitter.keyLight));
    const float pool = 0.45f + bell(offset + lamp * 2.f + vec2(0, 2), {4, 3});
    const float iris = sitter.eyes.iris * pool * ramp(PUPIL_RADIUS - 0.3f, PUPIL_RADIUS + 0.5f, radius) *
                       mix(0.15f, 1.f, ramp(IRIS_RADIUS - 0.3f, IRIS_RADIUS - 1.6f, radius));
    const float white = mix(0.3f, 0.95f, ramp(0.02f, 0.24f, lids.t) * ramp(1.02f, 0.76f, lids.t));
    const float underLid = mix(0.25f, 1.f, ramp(0, 3.4f, lids.upper - place.y));
    const float tone = underLid * mix(iris, white, ramp(IRIS_RADIUS - 0.3f, IRIS_RADIUS + 0.4f, radius));
    const float catchlight = ramp(1.3f, 0.7f, glm::distance(offset, lamp * vec2(2.6f, 1.8f)));

    skin.height -= 0.6f * shown;
    skin.tone = mix(skin.tone, 0.55f * tone, shown);
    // The skin's gloss goes, because the catchlight is painted into the glow instead, on the
    // lamp's side of the pupil.
    skin.gloss *= 1 - shown;
    skin.glow += shown * (0.3f * tone + 1.1f * catchlight);
}

void paintLashes(Skin& skin, vec2 side, const Lids& lids, const Eyes& eyes)
{
    const bool open = eyes.opening > 0;
    const float span = ramp(-0.03f, 0.1f, lids.t) * ramp(1 + 0.05f * eyes.lashes, 0.97f, lids.t);
    // The noise is sampled along lines that move outwards with distance from the lid, the more so
    // towards the outer corner, so the hairs fan out.
    const float fringe = 1 + 0.2f * noise({side.x * 0.9f - std::abs(side.y - lids.upper) * lids.t, 0});
    const float depth = (1.2f + eyes.lashes * ramp(0.05f, 0.8f, lids.t) * fringe) * span + 0.01f;
    const float flick = 9 * std::max(lids.t - 0.97f, 0.f);
    // Lashes of an open eye rise from the upper lid, lifted by the flick past the corner. Those of
    // a closed eye hang down from just above the seam.
    const float outwards = open ? side.y - lids.upper - flick : lids.upper + 0.6f - side.y;
    const float upper = span * ramp(-0.6f, 0, outwards) * ramp(depth + 0.6f, depth * 0.55f, outwards);
    const float lower = open ? span * mix(0.2f, 0.7f, lids.t) * bell(side.y - lids.lower + 0.9f, 0.8f) : 0;
    const float bare = (1 - 0.97f * upper) * (1 - lower);
    skin.tone *= bare;
    skin.gloss *= bare;
}

} // namespace

void addEyes(Skin& skin, vec2 place, const Sitter& sitter)
{
    const vec2 side(std::abs(place.x), place.y);
    const Lids lids = lidsAt(side.x, sitter.eyes);
    shapeLids(skin, side, lids, sitter.eyes);
    paintEyeball(skin, place, lids, sitter);
    paintLashes(skin, side, lids, sitter.eyes);
}

} // namespace glimmora::tools
