/*
 * Lights and displaces each particle by the level of one band of the music. The vertex stage picks
 * the band from the particle's height and scales spike, wiggle and gain by its level. The fragment
 * stage tints the sprite and multiplies by the gain last, leaving alpha alone.
 */
#include "engine/render/programs/ProgramGlimmora.h"

namespace glimmora {
namespace {

// Bands repeat up the layer. With 16 bands and 0.5 rows to a unit, y = 10 gives fract(0.3125) *
// 16, band 5, and y = -2 gives 0.9375 * 16, band 15.
constexpr auto VERTEX_CODE = R"(
out vec2 spritePlace;
out vec4 colourAndGain;

void main()
{
    vec3 centre = position.xyz;

    // Rounding can bring the fraction of a tiny negative number to 1, which would be one band too far.
    vec4 header = V[BAND_HEADER];
    float band = min(floor(header.y * fract(header.z * centre.y / header.y)), max(header.y - 1.0, 0.0));
    float level = V[int(header.x + band)].x;

    float reach = V[PASS].y;
    vec3 spike = extras.xyz * step(V[PASS].z, extras.z) * reach * V[PASS].x;
    vec3 wiggle = sin(V[MOTION + 1].xyz + (centre.x + centre.y + centre.z)) * reach * V[EFFECTS].x;
    vec3 displacement = (spike + wiggle) * level * V[MOTION].xyz * V[EFFECTS].z;
    vec4 place = vec4(centre + toCorner() * V[PARTICLE_SCALE].xyz - displacement, 1);

    float inBar = step(abs(centre.x - V[BARS].x), level * V[BARS].y);
    float gain = level * clamp(inBar + V[EFFECTS].y, 0.0, 1.0);

    // A particle that would add nothing shrinks to a point, in view so that it needs no clipping either.
    gl_Position = gain == 0.0 ? vec4(0, 0, 0, 1) : byRows(MODEL, place);
    spritePlace = uv;
    colourAndGain = vec4(colour.rgb, gain);
})";

constexpr auto FRAGMENT_CODE = R"(
in vec2 spritePlace;
in vec4 colourAndGain;

void main()
{
    fragment = transformed(texture(sprite, spritePlace) * vec4(colourAndGain.rgb, 1));
    fragment.rgb *= colourAndGain.a;
})";

} // namespace

ProgramGlimmora::ProgramGlimmora() : Program(VERTEX_CODE, FRAGMENT_CODE) {}

} // namespace glimmora
