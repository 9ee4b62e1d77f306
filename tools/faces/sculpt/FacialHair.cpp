/*
 * Lays brows and beard over skin that is already shaped. Both work out a density of hair at the
 * place, broken up by stretched noise, and use it to raise the height, darken the tone and take
 * away the gloss.
 */
#include "faces/sculpt/Features.h"

namespace glimmora::tools {

void addBrows(Skin& skin, vec2 place, const Brows& brows)
{
    static const Curve taper = curveThrough({{0, 0.85f}, {0.2f, 1}, {0.6f, 0.85f}, {0.85f, 0.5f}, {1, 0.15f}});

    const float x = std::abs(place.x);
    // Runs from 0 to 1 between the ends of the line, whose x must therefore differ. It stays
    // unclamped here so that the density can fade out beyond both ends.
    const float t = (x - brows.line.front().x) / (brows.line.back().x - brows.line.front().x);
    const float over = place.y - alongPath(brows.line, glm::clamp(t, 0.f, 1.f)).y;

    // The hairs stand up beside the nose and lie down towards the temple.
    const float hairs = noise({(over - 22 * std::sqrt(std::max(t + 0.1f, 0.f))) * 0.9f, place.x * 0.15f});
    // A thickness of 6 gives a half-width of 3 at t = 0.2 and 2.55 at t = 0.6, before the noise
    // frays it.
    const float half = brows.thickness / 2 * taper(t) + 0.45f * hairs;
    const float density = ramp(half + 1.1f, half - 1, std::abs(over)) * ramp(-0.1f, 0.14f, t) * ramp(1.06f, 0.88f, t);
    skin.height += 0.4f * density;
    skin.tone *= mix(1.f, brows.tone * (1 + 0.7f * hairs), density);
    skin.gloss *= 1 - density;
}

void addBeard(Skin& skin, vec2 place, const Sitter& sitter)
{
    // Its upper edge over the mouth's line, from the middle of the face to the sideburn.
    static const Curve edge = curveThrough({{0, 18}, {14, 18}, {26, 13}, {36, 7}, {48, 13}, {60, 32}, {68, 66}});

    const Mouth& mouth = sitter.mouth;
    const vec2 side(std::abs(place.x), place.y - mouth.y);
    const float hairs = noise({place.x * (1 + place.y / 900), place.y * 0.3f}, 3);
    const float softness = mix(2.5f, 9.f, ramp(20, 42, side.x));
    // The edge is crisp by the mouth and wide on the cheeks.
    const float grown = ramp(softness, -softness, side.y - edge(side.x) + 1.5f * hairs);

    const vec2 lips(mouth.width / 2 + 1, side.y > 0 ? mouth.upperLip : mouth.lowerLip + 1);
    const float offLips = ramp(0.8f, 1.15f, glm::length(side / lips));
    const float bareUnderLip = 0.8f * bell(side - vec2(15, -mouth.lowerLip - 3), {10, 7});
    // With a beard of 0 the density is 0, and the lines below leave the skin as it was.
    const float density =
        sitter.beard * grown * offLips * (1 - bareUnderLip) * (1 - 0.4f * bell(side - vec2(0, 13), {3, 8}));
    skin.height += density * (1 + 0.15f * hairs);
    skin.tone *= mix(1.f, 0.17f * std::exp(0.9f * hairs), density);
    skin.gloss *= 1 - density;
}

} // namespace glimmora::tools
