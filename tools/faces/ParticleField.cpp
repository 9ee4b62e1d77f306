#include "faces/ParticleField.h"

#include "engine/particles/FieldFile.h"

#include <algorithm>

namespace glimmora::tools {
namespace {

// The layers' scales and `offsetZ` in the settings document rest on these.
constexpr int COLUMNS = 256, ROWS = 176, EYE_COLUMN = 142;
constexpr float PITCH = 1.1f;
/// From the face, in its own millimetres.
constexpr float CAMERA_DISTANCE = 380;

/// What a slope of 1 adds to a normal byte: as in a user's face, so that one layer suits both.
constexpr float NORMAL_LEVELS = 8;
/// Darker places get no particles.
constexpr float FAINTEST = 0.015f;
/// At 1 a particle takes all the light of the cells passed over around it; below, the face dims as it thins out.
constexpr float INHERITANCE = 0.8f;
/// Brings the highlights up to those of a user's picture, which is levelled to reach white.
constexpr float GAIN = 1.5f;
constexpr float SHARPENING = 0.6f;

vec2 placeOf(int column, int row)
{
    return vec2(ROWS / 2 - row, column - EYE_COLUMN) * PITCH;
}

unsigned char toByte(float level)
{
    return static_cast<unsigned char>(std::lround(std::clamp(level, 0.f, 255.f)));
}

/// The camera is close, so particles on a surface that falls away from it crowd together and would draw a bright
/// line. This is the room that a cell keeps on the screen, 1 where it faces the camera.
float foreshortening(const Sheet& form, vec2 place)
{
    return glm::clamp(1 + glm::dot(place, form.slope(place)) / CAMERA_DISTANCE, 0.25f, 1.f);
}

/// The light of every cell of the field, and its claim to a particle of its own.
struct Cell {
    float light, claim;

    /// The share of such cells that get one.
    float share(float generosity) const { return light < FAINTEST ? 0 : std::min(claim * generosity, 1.f); }
};

/// The eyes, the nose and the mouth have the first claim. Towards the edges the face thins out into single sparks.
std::vector<Cell> surveyCells(const Sheet& form, const Sheet& portrait)
{
    const Sheet fine = portrait.blurred(0.3f * PITCH), coarse = portrait.blurred(2.5f * PITCH);
    std::vector<Cell> cells;
    for (int row = 0; row < ROWS; ++row)
        for (int column = 0; column < COLUMNS; ++column) {
            const vec2 place = placeOf(column, row);
            const float light =
                (fine(place) + SHARPENING * (fine(place) - coarse(place))) * foreshortening(form, place);
            const float features = std::max(bell(place - vec2(0, 3), {55, 22}), bell(place - vec2(0, -55), {32, 36}));
            cells.push_back({light, std::sqrt(std::max(light, 0.f)) * (0.3f + light + 3 * features)});
        }
    return cells;
}

float generosityFor(const std::vector<Cell>& cells, int particles)
{
    float low = 0, high = 64;
    while (high - low > 1e-3f) {
        const float middle = (low + high) / 2;
        double count = 0;
        for (const Cell& cell : cells)
            count += cell.share(middle);
        (count < particles ? low : high) = middle;
    }
    return high;
}

/// Picks cells by error diffusion, which spaces them evenly, and gives each some of the light of those passed over.
std::vector<FieldRecord> stipple(const Sheet& height, const Sheet& form, const std::vector<Cell>& cells,
                                 float generosity)
{
    std::vector<float> owed(cells.size() + COLUMNS + 1);
    std::vector<FieldRecord> records;
    for (int index = 0; index < COLUMNS * ROWS; ++index) {
        const float share = cells[index].share(generosity);
        if (share == 0)
            continue;
        const float due = share + owed[index];
        const bool picked = due >= 0.5f;
        for (const auto& [ahead, sixteenths] : {std::pair{1, 7}, {COLUMNS - 1, 3}, {COLUMNS, 5}, {COLUMNS + 1, 1}})
            owed[index + ahead] += (due - picked) * sixteenths / 16;
        if (!picked)
            continue;

        const int column = index % COLUMNS, row = index / COLUMNS;
        const vec2 place = placeOf(column, row);
        const vec2 slope = form.slope(place) * NORMAL_LEVELS;
        const float depth = 255 - (height(place) - EAR_PLANE) * DEPTH_LEVELS_PER_MILLIMETRE;
        const unsigned char grey = toByte(255 * GAIN * cells[index].light / std::pow(share, INHERITANCE));
        records.push_back({toByte(column), toByte(row), toByte(depth), toByte(FieldRecord::FLAT_NORMAL - slope.y),
                           toByte(FieldRecord::FLAT_NORMAL + slope.x), grey, grey, grey});
    }
    return records;
}

} // namespace

std::string makeParticleField(const Head& head, const Sheet& portrait, int particles)
{
    const Sheet form = head.height.blurred(PITCH);
    const std::vector<Cell> cells = surveyCells(form, portrait);
    const FieldFrame frame{{0, COLUMNS, 0, ROWS, 0, 255},
                           stipple(head.height, form, cells, generosityFor(cells, particles))};
    return std::string(asText(writeFieldFrame(frame)));
}

} // namespace glimmora::tools
