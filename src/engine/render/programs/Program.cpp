/*
 * Assembles a shader program from register names, shared GLSL declarations and the code handed to
 * the constructor, and sets its fixed uniforms when it is first used. The names are generated from
 * the same constants that the C++ side uses, so the two cannot drift apart.
 */
#include "engine/render/programs/Program.h"

#include "engine/render/programs/Registers.h"

#include <fmt/format.h>

namespace glimmora {
namespace {

using namespace registers;

/// Lays the photograph over the 400 layer units or so that a field spans.
const glm::vec4 PHOTO_SCALE_AND_OFFSET(700, -700, -0.5f, -0.5f);

// A matrix takes four registers, one for each row, so byRows multiplies by four dot products.
// toCorner passes 0 as the fourth component, which keeps any translation in BILLBOARD out of the
// offset.
constexpr auto VERTEX_INPUTS = R"(
layout(location = 0) in vec4 position; // the centre, and the register of the corner's offset
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;   // red, green, blue, size
layout(location = 3) in vec4 extras;   // the normal's x and y, flatness, size
uniform vec4 V[VERTEX_COUNT];

vec4 byRows(int first, vec4 p)
{
    return vec4(dot(V[first], p), dot(V[first + 1], p), dot(V[first + 2], p), dot(V[first + 3], p));
}

// From the particle's centre to this corner, turned as the camera is.
vec3 toCorner()
{
    return byRows(BILLBOARD, vec4(V[int(position.w)].xyz, 0)).xyz * colour.w;
}
)";

constexpr auto FRAGMENT_INPUTS = R"(
uniform vec4 F[FRAGMENT_COUNT];
uniform sampler2D photograph;
uniform sampler2D sprite;
out vec4 fragment;

vec4 transformed(vec4 colour)
{
    return colour * F[COLOUR_TRANSFORM] + F[COLOUR_TRANSFORM + 1];
}
)";

std::string registerNames()
{
    // A register that shader code uses by name must be listed here, or the shader will not
    // compile.
    constexpr std::pair<const char*, int> NAMES[]{{"MODEL", MODEL},
                                                  {"PASS", PASS},
                                                  {"MOTION", MOTION},
                                                  {"EFFECTS", EFFECTS},
                                                  {"BILLBOARD", BILLBOARD},
                                                  {"PHOTO_PLACE", PHOTO_PLACE},
                                                  {"BARS", BARS},
                                                  {"BAND_HEADER", BAND_HEADER},
                                                  {"PROJECTOR", PROJECTOR},
                                                  {"PARTICLE_SCALE", PARTICLE_SCALE},
                                                  {"VERTEX_COUNT", VERTEX_COUNT},
                                                  {"COLOUR_TRANSFORM", COLOUR_TRANSFORM},
                                                  {"FRAGMENT_COUNT", FRAGMENT_COUNT}};
    std::string code;
    for (const auto& [name, number] : NAMES)
        code += fmt::format("#define {} {}\n", name, number);
    return code;
}

} // namespace

Program::Program(const std::string& vertexCode, const std::string& fragmentCode)
    : program_(registerNames() + VERTEX_INPUTS + vertexCode, registerNames() + FRAGMENT_INPUTS + fragmentCode)
{
}

ShaderProgram& Program::getProgramBuffer()
{
    // Read before use(), so that it tells the state before this call.
    const bool built = program_.live();
    program_.use();
    // Uniforms stay with their program, so once after it is built is enough. They are set after
    // use(), when the program is the current one.
    if (!built) {
        program_.setSampler("photograph", PHOTOGRAPH_SAMPLER);
        program_.setSampler("sprite", SPRITE_SAMPLER);
        program_.set(fmt::format("V[{}]", PHOTO_PLACE), std::span(&PHOTO_SCALE_AND_OFFSET, 1));
    }
    return program_;
}

} // namespace glimmora
