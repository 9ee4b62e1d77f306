/*
 * Builds the shader programs for materials and fills in what a material decides. Which maps a
 * material really uses selects a variant, compiled on first need and kept for later. use() makes
 * that variant current, sets its colours, light and veil, and binds its maps. The uniforms for the
 * model, the camera and the target's size are not set here, so whoever gets the program has to
 * supply them.
 */
#include "runtime/scene3d/drawing/MaterialPrograms.h"

#include "runtime/gpu/Gpu.h"
#include "runtime/scene3d/shading/ColourVector.h"

#include <fmt/format.h>
#include <glm/matrix.hpp>

namespace glimmora {
namespace {

constexpr auto VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 tangent;
layout(location = 4) in vec4 outside;
uniform mat4 model;
uniform mat3 normalMatrix;
uniform mat4 viewProjection;
uniform vec2 pixels;
uniform vec3 eye;
uniform mat4 toVeil;
out vec4 placeAndCover;
out vec4 normalAndShare;
#if COLOUR_MAP || NORMAL_MAP
out vec2 mapPlace;
#endif
#if NORMAL_MAP
out vec4 surfaceTangent;
#endif

const float VEILED_SHARE = 0.12;

// How much light gets past the veil, which in its own space is a ball of radius 1.
float unveiled(vec4 place)
{
    vec3 from = (toVeil * vec4(eye, 1)).xyz, way = (toVeil * place).xyz - from;
    float nearest = clamp(-dot(from, way) / max(dot(way, way), 1e-9), 0.0, 1.0);
    return mix(VEILED_SHARE, 1.0, smoothstep(0.85, 1.05, length(from + nearest * way)));
}

void main()
{
    vec4 place = model * vec4(position, 1);
    placeAndCover = vec4(place.xyz, 1.0 - outside.w);
    normalAndShare = vec4(normalize(normalMatrix * normal), unveiled(place));
#if COLOUR_MAP || NORMAL_MAP
    mapPlace = uv;
#endif
#if NORMAL_MAP
    surfaceTangent = vec4(normalize(mat3(model) * tangent.xyz), tangent.w);
#endif

    // The outside of a rim lies one pixel further along the way out, as that runs on the screen.
    vec4 clip = viewProjection * place;
    vec4 wayOut = viewProjection * vec4(normalMatrix * outside.xyz, 0);
    vec2 onScreen = (wayOut.xy * clip.w - clip.xy * wayOut.w) * pixels;
    clip.xy += onScreen / max(length(onScreen), 1e-9) * 2.0 / pixels * clip.w;
    gl_Position = clip;
})";

// An environment takes the place of the ambient light. The colour map is multiplied in after
// either, so it tints them but not the shine. The floor under pow's base matters because GLSL
// leaves pow undefined for a zero base with a zero exponent. The result is multiplied by the
// cover, which gives premultiplied colour for the soft rims.
constexpr auto FRAGMENT_SHADER = R"(
uniform vec3 eye;
uniform vec3 albedo;
uniform float specular;
uniform float gloss;
uniform vec3 lightPlace;
uniform vec3 lightDiffuse;
uniform vec3 lightSpecular;
uniform float lightAmbient;
uniform float lightFalloff;
uniform sampler2D colourMap;
uniform sampler2D normalMap;
uniform samplerCube environment;
in vec4 placeAndCover;
in vec4 normalAndShare;
#if COLOUR_MAP || NORMAL_MAP
in vec2 mapPlace;
#endif
#if NORMAL_MAP
in vec4 surfaceTangent;
#endif
out vec4 colour;

const float HEAD_ON_REFLECTANCE = 0.06;

vec3 surroundings(vec3 direction)
{
#if SOFTWARE
    // Choosing among mipmaps and blending them would take a third of a mesh's time.
    return textureLod(environment, direction, 2.0).rgb;
#else
    return texture(environment, direction).rgb;
#endif
}

void main()
{
    vec3 n = normalAndShare.xyz;
#if NORMAL_MAP
    vec3 bump = texture(normalMap, mapPlace).xyz * 2.0 - 1.0;
    n = bump.x * surfaceTangent.xyz + bump.y * surfaceTangent.w * cross(n, surfaceTangent.xyz) + bump.z * n;
#endif
    n = normalize(n);
    vec3 toEye = normalize(eye - placeAndCover.xyz);
    vec3 wayToLight = lightPlace - placeAndCover.xyz;
    vec3 toLight = normalize(wayToLight);

    float lit = max(dot(n, toLight), 0.0);
    float highlight = pow(max(dot(n, normalize(toEye + toLight)), 1e-4), gloss);
    vec3 diffuse = lightDiffuse * lit / (1.0 + lightFalloff * dot(wayToLight, wayToLight));
    vec3 shine = lightSpecular * highlight * lit;
#if ENVIRONMENT
    float grazing = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    float reflectance = mix(HEAD_ON_REFLECTANCE, 1.0, grazing * grazing * grazing * grazing * grazing);
    diffuse += surroundings(n);
    shine += surroundings(reflect(-toEye, n)) * reflectance;
#else
    diffuse += lightAmbient;
#endif
#if COLOUR_MAP
    diffuse *= texture(colourMap, mapPlace).rgb;
#endif
    colour = vec4(min(albedo * diffuse + specular * shine, 1.0) * normalAndShare.w, 1) * placeAndCover.w;
})";

constexpr int COLOUR_UNIT = 0, NORMAL_UNIT = 1, ENVIRONMENT_UNIT = 2;
constexpr Sampling TILED{Sampling::Filter::Mipmaps, Sampling::Wrap::Repeat};

/// A map whose normals all point straight out changes nothing, but reading it takes a quarter of a mesh's time.
bool hasRelief(const BitmapTexture& normalMap)
{
    // The comparison is exact and includes alpha. 0x80 decodes to about 0.004 rather than 0, which
    // still counts as flat. The scan stops at the first byte that differs, so only a flat map is
    // read to its end.
    constexpr std::array<std::uint8_t, 4> FLAT{0x80, 0x80, 0xFF, 0xFF};
    const Bytes& levels = normalMap.bitmapData->pixels().rgba;
    for (std::size_t at = 0; at < levels.size(); ++at)
        if (levels[at] != FLAT[at % FLAT.size()])
            return true;
    return false;
}

/// Without a light, a material shows its plain colour.
void setLight(ShaderProgram& program, const PointLight* light)
{
    const glm::vec3 colour = light ? colourVector(light->color) : glm::vec3(0);
    // Gives 1 without a light. The black light colour then removes diffuse and shine, and an
    // ambient of 1 leaves the albedo as it is, unless an environment replaces the ambient.
    const auto strength = [&](double PointLight::*field) { return light ? static_cast<float>(light->*field) : 1.f; };
    program.set("lightPlace", light ? glm::vec3(light->sceneTransform()[3]) : glm::vec3(0));
    program.set("lightDiffuse", colour * strength(&PointLight::diffuse));
    program.set("lightSpecular", colour * strength(&PointLight::specular));
    // The shader divides by 1 + falloff * distance², so the light is halved at halfDistance. With
    // 10 the falloff is 0.01: half is left at 10 and a fifth at 20.
    program.set("lightFalloff", light ? static_cast<float>(std::pow(light->halfDistance, -2)) : 0.f);
    program.set("lightAmbient", strength(&PointLight::ambient));
}

/// From the world to the veil's own space. Without a veil, every point is taken to one far outside it.
glm::mat4 toVeil(const Veil& veil)
{
    const auto anchor = veil.anchor.lock();
    // Scaling by 0 and moving by 2 puts every point at (2, 2, 2), about 3.46 from the centre and
    // so past the 1.05 where the veil ends. An anchor that no longer exists counts as no veil.
    if (!anchor)
        return composeTransform(glm::dvec3(0), glm::dvec3(0), glm::dvec3(2));
    // Takes the ellipsoid around the anchor to a ball of radius 1. No radius may be 0, or there is
    // no inverse.
    return glm::inverse(anchor->sceneTransform() * composeTransform(veil.radii, glm::dvec3(0), veil.centre));
}

} // namespace

ShaderProgram& MaterialPrograms::programFor(Maps maps)
{
    if (const auto known = programs_.find(maps); known != programs_.end())
        return known->second;
    // Both shaders get the same switches, so the outputs of one match the inputs of the other.
    // SOFTWARE is not in the key and is read just once, when the variant is built.
    const std::string switches = fmt::format(
        "#define COLOUR_MAP {:d}\n#define NORMAL_MAP {:d}\n#define ENVIRONMENT {:d}\n#define SOFTWARE {:d}\n",
        maps.colour, maps.normals, maps.environment, gpu().isSoftware());
    return programs_.try_emplace(maps, switches + VERTEX_SHADER, switches + FRAGMENT_SHADER).first->second;
}

ShaderProgram& MaterialPrograms::use(const TextureMaterial& material)
{
    // These flags choose the variant and also guard the binding below, so the two must come from
    // the same values. A flat normal map counts as none.
    const Maps maps{material.texture != nullptr, material.normalMap && hasRelief(*material.normalMap),
                    material.ambientMethod && material.ambientMethod->envMap};
    ShaderProgram& program = programFor(maps);
    program.use();
    program.set("albedo", material.albedo);
    program.set("specular", static_cast<float>(material.specular));
    program.set("gloss", static_cast<float>(material.gloss));
    program.set("toVeil", toVeil(material.veil));
    setLight(program, material.lightPicker ? material.lightPicker->light.get() : nullptr);

    // Set even for maps that this variant lacks: OpenGL does not let samplers of different types,
    // such as 2D and cube, share a unit in one draw.
    program.setSampler("colourMap", COLOUR_UNIT);
    program.setSampler("normalMap", NORMAL_UNIT);
    program.setSampler("environment", ENVIRONMENT_UNIT);
    if (maps.colour)
        material.texture->bind(COLOUR_UNIT, TILED);
    if (maps.normals)
        material.normalMap->bind(NORMAL_UNIT, TILED);
    if (maps.environment)
        material.ambientMethod->envMap->bind(ENVIRONMENT_UNIT);
    return program;
}

} // namespace glimmora
