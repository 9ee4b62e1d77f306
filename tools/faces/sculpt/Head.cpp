/*
 * Builds the head sheet by sheet. Each place gets a full face inside the skull's outline and bare
 * ground outside it, with the neck raised over either. The finished relief is softened, and the
 * hair is grown on top last, since it needs the complete bald head.
 */
#include "faces/sculpt/Head.h"

#include "faces/sculpt/Features.h"
#include "faces/sculpt/Hair.h"
#include "faces/sculpt/Skull.h"

namespace glimmora::tools {
namespace {

constexpr float NECK_DEPTH = 46, JAW_SHADOW = 24;
/// Softens the chisel marks as flesh would.
constexpr float FLESH = 0.45f;

Skin faceAt(vec2 place, const Skull& skull, const Sitter& sitter)
{
    Skin skin{.height = skull.height(place), .tone = 1 + 0.03f * noise(place * 0.12f), .gloss = sitter.gloss};
    for (const Patch& patch : sitter.build.patches)
        for (const float side : {-1.f, 1.f}) {
            // Each patch is laid on both sides. One centred on x = 0 without tilt therefore lands
            // twice on the same spot, doubling its rise and squaring its tint.
            const float weight = bell(tilted(place * vec2(side, 1) - patch.centre, patch.tilt), patch.radii);
            skin.height += patch.rise * weight;
            skin.tone *= mix(1.f, patch.tint, weight);
        }
    addEyes(skin, place, sitter);
    addBrows(skin, place, sitter.brows);
    addNose(skin, place, sitter.nose);
    addMouth(skin, place, sitter.mouth);
    // The beard comes last because it must dull the gloss that the mouth has just set.
    addBeard(skin, place, sitter);
    return skin;
}

} // namespace

Head sculptHead(const Anatomy& anatomy, const Sitter& sitter)
{
    const Skull skull(anatomy, sitter.build);
    Head head;
    Sheet::forEachPlace([&](vec2 place) {
        const float inset = skull.inset(place);
        // The neck spreads towards the shoulders below y = -110: at y = -140 it is 900 / 170, or
        // about 5.3, wider on each side.
        const float acrossNeck = std::abs(place.x) / (sitter.build.neck + square(std::min(place.y + 110, 0.f)) / 170);
        const float neck = place.y < 0 ? dome(acrossNeck) : 0;
        // Particles hide nothing, so the neck stays dark where the jaw passes in front of it as the camera moves.
        const float neckTone = 0.6f * ramp(0, -JAW_SHADOW, inset);
        Skin skin = inset > 0 ? faceAt(place, skull, sitter) : Skin{.height = EAR_PLANE, .tone = neckTone};
        skin.height = std::max(skin.height, EAR_PLANE + NECK_DEPTH * neck);

        head.height.cell(place) = skin.height;
        head.tone.cell(place) = skin.tone;
        head.gloss.cell(place) = skin.gloss;
        head.glow.cell(place) = skin.glow;
        head.cover.cell(place) = std::max(ramp(0, 1.2f, inset), ramp(0, 0.4f, neck));
        head.inset.cell(place) = inset;
    });
    head.height = head.height.blurred(FLESH);
    growHair(head, sitter);
    return head;
}

} // namespace glimmora::tools
