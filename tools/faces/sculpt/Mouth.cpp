/*
 * Shapes and colours the mouth at one place. It finds the line between the lips there, measures
 * the distance from it, and derives relief, colour and gloss from that distance. The dark of the
 * gap is applied last, over the lips' own colour.
 */
#include "faces/sculpt/Features.h"

namespace glimmora::tools {
namespace {

/// One lip's relief at a distance from the gap: a roll up to its border that then sinks into the face over `runOut`.
float lipRelief(float distance, float thickness, float crest, float runOut)
{
    // The added 0.8 keeps the divisor below above 0 at the corners, where the lip's thickness runs
    // out.
    const float top = crest * thickness + 0.8f;
    return distance < top ? dome(0.94f * (1 - std::max(distance, 0.f) / top)) : bell(distance - top, runOut);
}

} // namespace

void addMouth(Skin& skin, vec2 place, const Mouth& mouth)
{
    static const Curve cupidsBow =
        curveThrough({{0, 0.86f}, {0.08f, 0.89f}, {0.23f, 1}, {0.5f, 0.76f}, {0.78f, 0.36f}, {1, 0}});

    const float x = std::abs(place.x);
    const float out = x / (mouth.width / 2); // 1 at the corners
    // The curves that give the lips' thickness end at the corner. Past 1, the lower lip's power
    // would get a negative base and yield NaN.
    const float within = std::min(out, 1.f);
    const float line = mouth.y + mouth.smile * std::pow(std::min(out, 1.15f), 2.4f) - 0.7f * bell(out, 0.17f) +
                       0.4f * bell(out - 0.3f, 0.18f) - 0.5f * bell(out - 0.72f, 0.2f);
    const float gap = mouth.parting * ramp(0.7f, 0.1f, out);
    const bool upper = place.y > line;
    // Counted from the edge of the gap and negative inside it: with a gap of 4, a place 3 above
    // the line is at 1, and a place 1 above it at -1.
    const float distance = std::abs(place.y - line) - gap / 2;
    const float thickness =
        upper ? mouth.upperLip * cupidsBow(within) : mouth.lowerLip * std::pow(1 - std::pow(within, 2.2f), 0.95f);

    const float fullness = ramp(1.2f, 0.05f, out);
    skin.height += fullness * (upper ? 0.5f * mouth.upperLip * lipRelief(distance, thickness, 0.85f, 8)
                                     : 0.46f * mouth.lowerLip * lipRelief(distance, thickness, 0.5f, 6));

    const float philtrum = bell(place.y - mouth.y - mouth.upperLip - 4.5f, 5.5f) * ramp(-1, 2, distance - thickness);
    skin.height += philtrum * (0.35f * bell(x - 5.5f, 2.4f) - 0.7f * bell(x, 3.2f));

    const vec2 fromCorner(x - mouth.width / 2, place.y - mouth.y - mouth.smile);
    skin.height += 0.9f * bell(fromCorner - vec2(6, 1), {5, 8}) - 1.3f * bell(fromCorner, {3.5f, 3.5f});

    const float lip = ramp(0.6f, -0.7f, distance - thickness) * ramp(1.02f, 0.92f, out);
    // The noise changes much faster across than up and down, which draws the creases as upright
    // lines.
    const float creases = noise({place.x * 0.7f, place.y * 0.12f});
    skin.height += 0.07f * lip * creases;
    skin.tone *= mix(1.f, mouth.tone * (upper ? 0.85f : 1.1f), lip);
    skin.gloss = mix(skin.gloss, mouth.gloss * (upper ? 0.4f : 1), lip);

    // Also covers the negative distances inside a parted mouth, so the whole gap goes dark, not
    // just a seam.
    const float shut =
        std::max(ramp(1.2f, 0.15f, distance) * ramp(1.1f, 0.98f, out), 0.7f * bell(fromCorner, {2, 1.6f}));
    skin.tone *= 1 - 0.93f * shut;
    skin.gloss *= 1 - shut;
}

} // namespace glimmora::tools
