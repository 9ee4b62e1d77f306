#include "faces/Portrait.h"

namespace glimmora::tools {
namespace {

constexpr float KEY = 1.0f, FILL = 0.1f, RIM = 0.3f;
constexpr float EXPOSURE = 1.3f, GAMMA = 1.25f;
constexpr float SHADOW_REACH = 70, PENUMBRA = 0.3f;
/// How far light spreads under the skin, and the share of it that does.
constexpr float SCATTER = 1.6f, SCATTERED_SHARE = 0.45f;
const vec3 TO_VIEWER(0, 0, 1);

vec3 normalAt(const Head& head, vec2 place)
{
    return glm::normalize(vec3(-head.height.slope(place), 1));
}

/// The share of a wide lamp that the relief leaves in sight of the place.
float unshadowed(const Head& head, vec2 place, vec3 lamp)
{
    const vec3 start(place, head.height(place) + 0.4f);
    float clearance = 1;
    for (float distance = 1.5f; distance < SHADOW_REACH; distance *= 1.12f) {
        const vec3 ray = start + lamp * distance;
        clearance = std::min(clearance, (ray.z - head.height(ray)) / distance);
    }
    return ramp(-2 * PENUMBRA, PENUMBRA, clearance);
}

/// Keeps the light on the features and lets the neck, the ends of the hair and the sides sink into the dark.
float vignette(vec2 place)
{
    const float pool = mix(0.35f, 1.f, bell(place - vec2(0, -18), {85, 95}));
    return pool * ramp(Sheet::BOTTOM + 2, -105, place.y - square(place.x) / 400);
}

} // namespace

Sheet lightPortrait(const Head& head, vec3 keyLight)
{
    const vec3 key = glm::normalize(keyLight);
    const float farSide = key.x < 0 ? 1 : -1;
    const vec3 fill = glm::normalize(vec3(0.45f * farSide, -0.15f, 1));
    const vec3 rim = glm::normalize(vec3(farSide, 0.15f, -0.3f));
    const vec3 halfway = glm::normalize(key + TO_VIEWER);

    const Sheet reached([&](vec2 place) { return unshadowed(head, place, key); });
    const Sheet surroundings = head.height.blurred(5);
    const Sheet direct([&](vec2 place) {
        const vec3 normal = normalAt(head, place);
        const float open = std::exp(-0.22f * glm::clamp(surroundings(place) - head.height(place), 0.f, 8.f));
        const float wrap = 0.5f * head.hair(place); // hair passes light round to its far side
        const float facing = std::max(mix(glm::dot(normal, key), 0.8f, wrap), 0.f);
        const float outer = ramp(34, 52, place.x * farSide) * ramp(-8, -2, head.inset(place) + 99 * head.hair(place));
        return KEY * std::pow(facing, 1.5f) * mix(reached(place), 1.f, wrap) * mix(open, 1.f, 0.5f) +
               FILL * square(std::max(glm::dot(normal, fill), 0.f)) * open +
               RIM * ramp(0.15f, 0.9f, glm::dot(normal, rim)) * outer;
    });
    const Sheet scattered = direct.blurred(SCATTER);

    return Sheet([&](vec2 place) {
        const float mirrored = std::max(glm::dot(normalAt(head, place), halfway), 0.f);
        const float shine = (0.45f * std::pow(mirrored, 18.f) + std::pow(mirrored, 70.f)) * reached(place);
        const float light = head.tone(place) * mix(direct(place), scattered(place), SCATTERED_SHARE) +
                            head.gloss(place) * shine + head.glow(place);
        const float exposed = 1 - std::exp(-EXPOSURE * std::max(light, 0.f) * vignette(place));
        return std::pow(exposed, 1 / GAMMA) * head.cover(place);
    });
}

} // namespace glimmora::tools
