#include "headphones/export/NormalMap.h"

#include <glm/gtc/constants.hpp>
#include <stb/stb_perlin.h>

#include <cmath>

namespace glimmora::tools {
namespace {

constexpr int SIZE = 256;

/// Noise with so many cells, each a power of two, across and up one tile.
float noise(glm::vec2 uv, int across, int up)
{
    constexpr float SLICE = 0.37f; // off the lattice, where the noise is always zero
    return stb_perlin_noise3(uv.x * across, uv.y * up, SLICE, across, up, 0);
}

/// The height of the surface, in tile widths.
float height(Grain grain, glm::vec2 uv)
{
    const float pebbles = std::abs(noise(uv, 32, 32)) + 0.4f * noise(uv, 64, 64);
    const glm::vec2 threads = glm::sin(uv * 32.f * glm::two_pi<float>());
    switch (grain) {
    case Grain::CREASED_LEATHER:
        return 0.0016f * pebbles + 0.016f * std::abs(noise(uv, 4, 2)) + 0.005f * noise(uv, 16, 2);
    case Grain::PEBBLED_LEATHER: return 0.003f * pebbles;
    case Grain::WEAVE: return 0.0015f * threads.x * threads.y;
    case Grain::BRUSHED: return 0.0003f * noise(uv, 2, 128);
    case Grain::SATIN: return 0.0001f * noise(uv, 64, 64);
    }
    return 0;
}

} // namespace

Image normalMap(Grain grain)
{
    return Image(SIZE, SIZE, [=](int x, int y) {
        const glm::vec2 uv = glm::vec2(x + 0.5f, SIZE - y - 0.5f) / float{SIZE};
        const auto slope = [&](glm::vec2 step) {
            return (height(grain, uv + step) - height(grain, uv - step)) * float{SIZE};
        };
        constexpr float HALF_TEXEL = 0.5f / SIZE;
        return glm::normalize(glm::vec3(-slope({HALF_TEXEL, 0}), -slope({0, HALF_TEXEL}), 1)) * 0.5f + 0.5f;
    });
}

} // namespace glimmora::tools
