#include "faces/Halo.h"

#include "engine/particles/FieldFile.h"

#include <glm/glm.hpp>

#include <random>

namespace glimmora::tools {
namespace {

constexpr int SIDE = FieldFrame::MAX_SIDE;
/// In cells, at the scale that the settings document gives the halo. Like a face, it lies on its side.
const glm::vec2 HEAD_RADII(74, 58);
/// In head radii. The particles thin out towards this edge, and towards the neck.
constexpr float OUTER_EDGE = 1.7f;
/// Particles to a cell: many, so that a layer which thins them out takes only a few from a user's face.
constexpr float DENSEST = 2.2f, SHARE_AT_NECK = 0.35f;
constexpr int FRONT = 112, THICKNESS = 64;
/// In levels of a normal byte. A longer normal would count as steep, and throw no ray.
constexpr float SHORTEST_NORMAL = 7, LONGEST_NORMAL = 17;
/// Most particles are dim and a few are bright. So few greys also keep the file small.
constexpr std::array<std::uint8_t, 6> GREYS{90, 90, 130, 130, 190, 255};

std::uint8_t toByte(float level)
{
    return static_cast<std::uint8_t>(std::lround(level));
}

} // namespace

std::string makeHalo()
{
    // The engine's sequence is the same everywhere, which the standard distributions' is not.
    std::mt19937 engine;
    const auto random = [&] { return static_cast<float>(engine() >> 8) / (1 << 24); };

    FieldFrame frame{{0, SIDE, 0, SIDE, 0, 255}, {}};
    for (int row = 0; row < SIDE; ++row)
        for (int column = 0; column < SIDE; ++column) {
            const glm::vec2 place(column - SIDE / 2, row - SIDE / 2);
            const float distance = glm::length(place / HEAD_RADII);
            if (distance < 1)
                continue;
            const glm::vec2 outwards = glm::normalize(place);
            const float share = DENSEST * (1 - glm::smoothstep(1.f, OUTER_EDGE, distance)) *
                                glm::mix(SHARE_AT_NECK, 1.f, glm::smoothstep(-1.f, -0.6f, outwards.x));
            for (int count = static_cast<int>(share + random()); count > 0; --count) {
                const glm::vec2 normal = outwards * glm::mix(SHORTEST_NORMAL, LONGEST_NORMAL, random());
                const std::uint8_t depth = toByte(FRONT + THICKNESS * random()), grey = GREYS[engine() % GREYS.size()];
                frame.records.push_back({toByte(column), toByte(row), depth,
                                         toByte(FieldRecord::FLAT_NORMAL + normal.x),
                                         toByte(FieldRecord::FLAT_NORMAL + normal.y), grey, grey, grey});
            }
        }
    return std::string(asText(writeFieldFrame(frame)));
}

} // namespace glimmora::tools
