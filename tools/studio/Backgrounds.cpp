#include "studio/Backgrounds.h"

#include "studio/TonedPicture.h"

#include <stb/stb_perlin.h>

#include <cmath>
#include <random>

namespace glimmora::tools {
namespace {

constexpr glm::ivec2 SIZE(1728, 972);

float bell(float distance, float width)
{
    return std::exp(-distance * distance / (width * width));
}

/// Clouds, about -1 to 1. Each `slice` is another sky.
float clouds(glm::vec2 place, float slice, int octaves)
{
    return stb_perlin_fbm_noise3(place.x, place.y, slice, 2, 0.5f, octaves);
}

/// Smoke, 0 to 1: clouds that other clouds have stirred.
float smoke(glm::vec2 place, float slice)
{
    const glm::vec2 stir(clouds(place, slice + 3.1f, 3), clouds(place, slice + 7.7f, 3));
    return glm::smoothstep(-0.7f, 0.9f, clouds(place + 0.7f * stir, slice, 5));
}

/// How much of a scene shows: little behind the face, and little at the edges, where the interface is.
float framing(glm::vec2 place)
{
    const float clearing = glm::smoothstep(0.16f, 0.46f, glm::length(place * glm::vec2(1, 0.85f)));
    const float vignette = glm::smoothstep(0.f, 0.8f, 1.15f - glm::length(place / glm::vec2(0.95f, 0.6f)));
    return glm::mix(0.05f, 1.f, clearing) * vignette;
}

/// A twisting ribbon of fine threads along the x axis. Each `phase` folds it another way.
float ribbon(glm::vec2 place, float phase)
{
    constexpr int THREADS = 36;
    constexpr float REACH = 0.5f;
    if (std::abs(place.y) > REACH)
        return 0;
    const float breadth = 0.16f + 0.3f * std::abs(place.x);
    float light = 0;
    for (int thread = 0; thread < THREADS; ++thread) {
        const float across = thread / (THREADS - 1.f);
        const float height = 0.1f * std::sin(3.6f * place.x + 2.4f * across + phase) +
                             breadth * (across - 0.5f) * std::sin(2.6f * place.x + 2.2f * across + 2 * phase);
        const float distance = place.y - height;
        light += (0.07f + 0.34f * std::pow(across, 4.f)) * bell(distance, 0.0012f) + 0.005f * bell(distance, 0.03f);
    }
    return light;
}

/// Arvello: ribbons of silk that drift through red smoke.
float silk(glm::vec2 place)
{
    const float haze = 0.2f * smoke(place * 2.1f, 0.4f) * bell(place.y - 0.2f * place.x, 0.6f);
    return haze + ribbon({place.x, place.y - 0.2f * place.x + 0.04f}, -0.5f) +
           0.8f * ribbon({0.6f * place.x + 0.8f * place.y, 0.6f * place.y - 0.8f * place.x}, 2.2f);
}

/// Tessmar: shafts of daylight through deep water.
float shafts(glm::vec2 place)
{
    const glm::vec2 fromSun = place - glm::vec2(-0.22f, 0.95f);
    const float angle = std::atan2(fromSun.x, -fromSun.y), depth = glm::length(fromSun);
    const float beams = glm::smoothstep(-0.35f, 0.85f, clouds({angle * 11, depth * 0.25f}, 5.3f, 3));
    const float haze = 0.6f + 0.6f * smoke(place * 2.4f, 11.6f);
    return (0.2f + 0.5f * beams) * haze * bell(angle - 0.2f, 1.1f) * bell(depth - 0.5f, 0.85f);
}

/// Kindro: the contour lines of a night map, every fifth one bold.
float contours(glm::vec2 place)
{
    constexpr float STEP = 0.001f, LINES = 26;
    const auto land = [](glm::vec2 at) {
        return LINES * (0.55f * clouds(at * 1.7f, 2.6f, 2) + 1.1f * glm::length(at));
    };
    const float height = land(place);
    const float slope =
        glm::length(glm::vec2(land(place + glm::vec2(STEP, 0)), land(place + glm::vec2(0, STEP))) - height) / STEP;
    const float distance = std::abs(height - std::round(height)) / (slope + 1);
    const bool bold = std::lround(height) % 5 == 0;
    const float lit = smoke(place * 1.3f, 8.2f);
    const float ink = bold ? 1.05f * bell(distance, 0.0013f) : 0.5f * bell(distance, 0.0009f);
    // Lines run through lettering as no haze does, so they keep further from the interface.
    const float calm = glm::mix(1.f, 0.3f, glm::smoothstep(0.38f, 0.62f, std::abs(place.x)));
    return 0.1f * lit + 0.85f * calm * ink * (0.15f + lit);
}

/// Voskel: the lights of a city at dusk, out of focus.
Exposure bokeh()
{
    struct Disc {
        glm::vec2 centre;
        float radius, light;
    };
    constexpr int DISCS = 190;
    std::mt19937 random(12);
    const auto chance = [&] { return static_cast<float>(random() % 10000) / 10000; };
    std::vector<Disc> discs;
    for (int i = 0; i < DISCS; ++i) {
        const float x = 1.8f * chance() - 0.9f, scatter = chance(), nearness = std::pow(chance(), 2.6f);
        const float y = -0.16f * x + 0.56f * (scatter - chance());
        discs.push_back({{x, y}, 0.005f + 0.06f * nearness, (0.2f + chance()) * 0.55f / (1 + 5 * nearness)});
    }
    return [discs](glm::vec2 place) {
        float light = (0.1f + 0.2f * smoke(place * 1.5f, 21.4f)) * bell(place.y + 0.16f * place.x + 0.04f, 0.38f);
        for (const Disc& disc : discs) {
            const float distance = glm::distance(place, disc.centre), edge = 0.002f + 0.1f * disc.radius;
            if (distance < disc.radius + edge)
                light += disc.light * glm::smoothstep(-edge, edge, disc.radius - distance) *
                         (0.75f + 0.25f * std::pow(distance / disc.radius, 3.f));
        }
        return light;
    };
}

} // namespace

void writeBackgrounds(const std::filesystem::path& folder)
{
    constexpr float NIGHT = 0.028f; // the level where no light falls
    // Dim yellow and orange turn to mud, so their shadows are toned cool or red instead.
    const struct {
        const char* file;
        Exposure scene;
        Toning toning;
    } backgrounds[] = {
        {"arvello bg.png", silk, {0x000000, 0x080307, 0x20040B, 0x5A0610, 0xB00E14, 0xFF4030}},
        {"tessmar bg.png", shafts, {0x000000, 0x010409, 0x021222, 0x04405A, 0x0890B0, 0x60ECFF}},
        {"kindro bg.png", contours, {0x000000, 0x050608, 0x111318, 0x282620, 0x60500E, 0xB89C04, 0xFFEA00}},
        {"voskel bg.png", bokeh(), {0x000000, 0x070408, 0x1E090C, 0x561A08, 0xB04C04, 0xFF9820}},
        // What a new preset starts with.
        {"bg.png", shafts, {0x000000, 0x040405, 0x101114, 0x2C2E33, 0x60646C, 0xB8BCC4}},
    };
    for (const auto& background : backgrounds)
        writeTonedPicture(
            folder / background.file, SIZE,
            [&](glm::vec2 place) { return NIGHT + framing(place) * background.scene(place); }, background.toning);
}

} // namespace glimmora::tools
