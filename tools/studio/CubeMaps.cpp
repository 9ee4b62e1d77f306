#include "studio/CubeMaps.h"

#include "common/Image.h"

#include <fmt/format.h>

#include <cmath>

namespace glimmora::tools {
namespace {

/// A rectangular lamp that faces the subject. The camera is towards -z, and y is up.
struct SoftBox {
    glm::vec3 direction;
    glm::vec2 halfSize; ///< in radians
    glm::vec3 light;
};

constexpr SoftBox LAMPS[] = {
    {{-0.62f, 0.5f, -0.62f}, {0.36f, 0.42f}, {1.9f, 1.86f, 1.8f}}, // key
    {{0.75f, 0.12f, -0.62f}, {0.15f, 0.7f}, {1.2f, 1.26f, 1.36f}}, // fill

    {{0.1f, 1, -0.2f}, {0.8f, 0.26f}, {1.7f, 1.7f, 1.7f}},  // overhead
    {{-1, 0.1f, 0.1f}, {0.13f, 0.85f}, {1.8f, 1.9f, 2.1f}}, // rim strips, which draw the outline
    {{1, 0.15f, 0.12f}, {0.13f, 0.85f}, {2.1f, 2.1f, 2.1f}},
    {{-0.65f, 0.3f, 0.75f}, {0.14f, 0.7f}, {1.1f, 1.15f, 1.3f}}, // kickers, which show at grazing angles
    {{0.65f, 0.3f, 0.75f}, {0.14f, 0.7f}, {1.1f, 1.15f, 1.3f}},
    {{0, -0.75f, -0.66f}, {0.8f, 0.12f}, {0.45f, 0.44f, 0.43f}}, // bounce card
};

/// A scrim round the lens, which gives the accents their full colour.
constexpr SoftBox SCRIM = {{0.05f, 0.1f, -1}, {0.24f, 0.5f}, {0.7f, 0.7f, 0.7f}};

constexpr float EXPOSURE = 1.1f;

struct Look {
    const char* folder;
    int size;
    float blur;     ///< half the width of a lamp's edge, in radians
    float ambience; ///< how much the walls and the scrim count; less of them models a matte surface better
};

constexpr Look LOOKS[] = {{"hard", 256, 0.15f, 1}, {"soft", 128, 0.36f, 0.7f}};

/// The directions of a face's middle, its right and its bottom, in the order of the files' numbers.
constexpr glm::vec3 FACES[][3] = {
    {{-1, 0, 0}, {0, 0, 1}, {0, -1, 0}},  {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}}, {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
    {{0, 0, -1}, {-1, 0, 0}, {0, -1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
};

float coverage(const SoftBox& lamp, glm::vec3 direction, float blur)
{
    const glm::vec3 axis = glm::normalize(lamp.direction);
    const glm::vec3 right = glm::normalize(glm::vec3(axis.z, 0, -axis.x));
    const glm::vec3 up = glm::cross(axis, right);
    const glm::vec2 sideways(glm::dot(direction, right), glm::dot(direction, up));
    const float offAxis = std::atan2(glm::length(sideways), glm::dot(direction, axis));
    const glm::vec2 angles = sideways * offAxis / std::max(glm::length(sideways), 1e-6f);
    // A box convolved with the blur, so that a narrow strip dims as it spreads.
    const glm::vec2 inside =
        glm::smoothstep(-blur, blur, angles + lamp.halfSize) - glm::smoothstep(-blur, blur, angles - lamp.halfSize);
    return inside.x * inside.y;
}

glm::vec3 studio(glm::vec3 direction, const Look& look)
{
    // The walls stay grey towards the camera, so that no surface it sees is wholly unlit.
    const float walls = 0.15f +
                        0.3f * glm::smoothstep(-0.7f, 0.8f, direction.y) * glm::smoothstep(-1.f, 0.2f, -direction.z) +
                        0.18f * glm::smoothstep(-0.3f, 1.f, -direction.z);
    glm::vec3 light =
        look.ambience * (walls * glm::vec3(0.96f, 0.99f, 1.05f) + SCRIM.light * coverage(SCRIM, direction, look.blur));
    for (const SoftBox& lamp : LAMPS)
        light += lamp.light * coverage(lamp, direction, look.blur);
    return glm::tanh(light * EXPOSURE);
}

} // namespace

void writeCubeMaps(const std::filesystem::path& folder)
{
    for (const Look& look : LOOKS)
        for (std::size_t number = 0; number < std::size(FACES); ++number) {
            const glm::vec3* face = FACES[number];
            const Image image(look.size, look.size, [&](int x, int y) {
                const glm::vec2 place = (glm::vec2(x, y) + 0.5f) * 2.f / static_cast<float>(look.size) - 1.f;
                return studio(glm::normalize(face[0] + face[1] * place.x + face[2] * place.y), look);
            });
            image.save(folder / look.folder / fmt::format("cubeMap{:04}.jpg", number), 95);
        }
}

} // namespace glimmora::tools
