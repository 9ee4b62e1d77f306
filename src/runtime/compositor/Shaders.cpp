/*
 * Joins one vertex shader with a fragment part for each program. RECTANGLE derives its six
 * vertices from gl_VertexID and hands on `at`, the place in the source, and `pixel`, the place in
 * the target. COMMON precedes each fragment part, which can therefore use `source`, `at`, `result`
 * and the helpers without declaring them. Where an offset is added, the colour is made straight
 * first and premultiplied again afterwards.
 */
#include "runtime/compositor/Shaders.h"

namespace glimmora {
namespace {

// The corners form two triangles. With a scale of 0.0025 and an offset of -1, toClip takes pixel
// 400 to 0, the middle of clip space.
constexpr const char* RECTANGLE = R"(
uniform vec4 area;      // corner and size, in pixels
uniform vec4 toClip;    // scale and offset
uniform mat3 toSource;  // from pixels, counted from the corner
out vec2 at;
out vec2 pixel;

const vec2 CORNERS[6] = vec2[](vec2(0, 0), vec2(1, 0), vec2(0, 1), vec2(0, 1), vec2(1, 0), vec2(1, 1));

void main() {
    vec2 fromCorner = CORNERS[gl_VertexID] * area.zw;
    at = (toSource * vec3(fromCorner, 1)).xy;
    pixel = area.xy + fromCorner;
    gl_Position = vec4(pixel * toClip.xy + toClip.zw, 0, 1);
})";

// The floor of 1e-4 keeps a clear colour from being divided by zero. In boxCoverage, a half size
// of 5 and a point 5.25 from the centre give 0.25; a box only 0.4 wide never covers more than 0.4.
constexpr const char* COMMON = R"(
uniform sampler2D source;
in vec2 at;
out vec4 result;

const float SHARPER_MIPMAP = -0.6;

vec4 straight(vec4 colour) { return vec4(colour.rgb / max(colour.a, 1e-4), colour.a); }

vec4 premultiplied(vec4 colour) {
    colour = clamp(colour, 0.0, 1.0);
    return vec4(colour.rgb * colour.a, colour.a);
}

// How much of a pixel a box covers. Both are in pixels, from the box's centre.
float boxCoverage(vec2 point, vec2 halfSize) {
    vec2 share = clamp(halfSize + 0.5 - abs(point), vec2(0), min(2.0 * halfSize, 1.0));
    return share.x * share.y;
})";

constexpr const char* FLAT = R"(
uniform vec4 colour;
void main() { result = colour; })";

// Both parts of inCorner are positive only in the square round a corner's arc. There the distance
// to the arc is divided by the units to a pixel in that direction: 0.1 units outside at scale 2 is
// 0.2 pixels, which leaves a coverage of 0.3.
constexpr const char* BOX = R"(
uniform vec4 colour;
uniform vec2 halfSize;
uniform float radius;
uniform vec2 scale; // pixels to a unit

void main() {
    float coverage = boxCoverage(at * scale, halfSize * scale);
    vec2 inCorner = abs(at) - halfSize + radius;
    if (radius > 0.0 && min(inCorner.x, inCorner.y) > 0.0) {
        float outside = (length(inCorner) - radius) / length(normalize(inCorner) / scale);
        coverage = min(coverage, clamp(0.5 - outside, 0.0, 1.0));
    }
    result = colour * coverage;
})";

// A clear texel stays clear, even if the offset would give it alpha. Coverage is applied last, to
// the premultiplied colour, and softens the picture's edges.
constexpr const char* PICTURE = R"(
uniform vec4 multiplier;
uniform vec4 offset;
uniform vec2 size; // in pixels, as drawn

void main() {
    vec4 colour = texture(source, at, SHARPER_MIPMAP);
    float coverage = colour.a > 0.0 ? boxCoverage((at - 0.5) * size, 0.5 * size) : 0.0;
    result = premultiplied(straight(colour) * multiplier + offset) * coverage;
})";

constexpr const char* FADED = R"(
uniform float alpha;
void main() { result = texture(source, at, SHARPER_MIPMAP) * alpha; })";

// The texture's alpha is taken as 1, so no division is needed and the edges are not softened.
constexpr const char* OPAQUE = R"(
uniform vec4 multiplier;
uniform vec4 offset;
void main() { result = premultiplied(vec4(texture(source, at).rgb, 1) * multiplier + offset); })";

// A box of any width along one axis. One smoothed read takes in two texels.
constexpr const char* BLUR = R"(
uniform vec2 texel;
uniform float width;

void main() {
    float end = 0.5 * width + 0.5;
    vec4 sum = textureLod(source, at, 0.0);
    for (float i = 1.0; i < end; i += 2.0) {
        float weight = min(end - i, 2.0);
        vec2 away = texel * (i + max(weight - 1.0, 0.0) / weight);
        sum += (textureLod(source, at + away, 0.0) + textureLod(source, at - away, 0.0)) * weight;
    }
    result = sum / width;
})";

// Uses only the alpha of the source. The cap turns an alpha of 0.7 at strength 2 into 1 instead of
// 1.4.
constexpr const char* GLOW = R"(
uniform vec4 colour;
uniform float strength;
void main() { result = colour * min(texture(source, at).a * strength, 1.0); })";

constexpr const char* COLOUR_MATRIX = R"(
uniform mat4 weights;
uniform vec4 offset;

void main() {
    vec4 colour = texture(source, at);
    result = colour.a > 0.0 ? premultiplied(weights * straight(colour) + offset) : colour;
})";

// The channel vectors weigh the map's levels. Level 128 moves nothing; level 192 in a channel of
// weight 1 moves the read by 64 / 256, a quarter of the scale.
constexpr const char* DISPLACEMENT = R"(
uniform sampler2D map;
uniform vec4 toMap; // scale and offset
uniform vec4 channelX;
uniform vec4 channelY;
uniform vec2 scale;
in vec2 pixel;

void main() {
    vec4 levels = straight(texture(map, pixel * toMap.xy + toMap.zw)) * 255.0 - 128.0;
    result = texture(source, at + vec2(dot(levels, channelX), dot(levels, channelY)) * scale / 256.0);
})";

ShaderProgram program(const char* fragment)
{
    return {RECTANGLE, std::string(COMMON) + fragment};
}

} // namespace

Shaders::Shaders()
    : flat(program(FLAT)), box(program(BOX)), picture(program(PICTURE)), faded(program(FADED)), opaque(program(OPAQUE)),
      blur(program(BLUR)), glow(program(GLOW)), colourMatrix(program(COLOUR_MATRIX)),
      displacement(program(DISPLACEMENT))
{
}

} // namespace glimmora
