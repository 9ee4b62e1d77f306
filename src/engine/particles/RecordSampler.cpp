/*
 * Decodes the byte records of a frame into particles centred on the frame's bounds. The
 * constructor settles all that depends on the settings: a table of sizes, the number of steps
 * between neighbours and the brightness that goes with it. Sampling then walks the records in
 * order, fills the gap to the left neighbour with blends, and adds the record itself if the modulo
 * lets it through.
 */
#include "engine/particles/RecordSampler.h"

#include "engine/particles/UnsetValue.h"
#include "foundation/config/GlobalSettings.h"
#include "foundation/records/SampleData.h"

#include <glm/common.hpp>

#include <stdexcept>

namespace glimmora {
namespace {

/// Layer units from one cell to the next.
constexpr int CELL = 2;
/// The row length by which a place picks its size.
constexpr int SIZE_STRIDE = 320;
/// A phone draws this share of the steps between neighbours, and makes up for the rest with brightness.
constexpr double MOBILE_DETAIL = 0.25;

// The size is not blended but taken from the right-hand record.
Particle between(const Particle& from, const Particle& to, float share)
{
    return {glm::mix(from.position, to.position, share), glm::mix(from.colour, to.colour, share),
            glm::mix(from.normal, to.normal, share), to.size};
}

} // namespace

RecordSampler::RecordSampler(const SampleData& data)
    : normalScale_(static_cast<float>(orZero(data.normalXYScale))), moduloSkip_(data.moduloSkip),
      perspectiveFix_(globalSettings().particleFieldSamplesPerspectiveFix)
{
    for (std::int64_t i = 0; i < SIZES; ++i) {
        // A fixed polynomial stands in for chance: i = 5 gives 5 + 25 + 125 + 625 = 780, a scatter
        // of 0.78. The fourth power of 474 is beyond 32 bits, hence the wide counter.
        const double scatter = static_cast<double>((i + i * i + i * i * i + i * i * i * i) % 1000) / 1000;
        const double size = orZero(data.particleSize) + scatter * orZero(data.particleRandomVariation);
        sizes_[i] = static_cast<float>(size * globalSettings().particleScale);
    }

    const double multiplier = std::max(orZero(data.detailMultiplier), 1.0);
    detail_ = toInt(multiplier);
    // Rounding up keeps at least one step, so the division below never meets zero. A multiplier of
    // 8 becomes 2 steps, with colours 4 times as bright.
    if (globalSettings().flavour == Flavour::MOBILE)
        detail_ = toInt(std::ceil(detail_ * MOBILE_DETAIL));
    colourScale_ = static_cast<float>(multiplier / detail_);
}

glm::dvec2 RecordSampler::placeOf(const FieldRecord& record, glm::ivec3 centre) const
{
    const glm::dvec2 place((record.x - centre.x) * CELL, (record.y - centre.y) * CELL);
    constexpr double NEAREST_SCALE = 0.25, FULL_SCALE_DEPTH = 4096;
    // Greater z spreads the place further from the centre. As z ends at 255, the whole factor runs
    // only from 0.5 to about 0.59.
    return perspectiveFix_ ? place * mix(NEAREST_SCALE, 1, record.z / FULL_SCALE_DEPTH) * 2.0 : place;
}

Particle RecordSampler::decode(const FieldRecord& record, glm::ivec3 centre) const
{
    // Byte 127 gives 0, 255 gives -1 and 0 gives about 0.99, so the sign is turned round.
    const glm::vec2 normal = (glm::vec2(record.h, record.v) - static_cast<float>(FieldRecord::FLAT_NORMAL)) / -128.f;
    const float flatness = (1 - std::abs(normal.x)) * (1 - std::abs(normal.y));
    const int spot = (record.x - centre.x + SIZE_STRIDE * (record.y - centre.y)) * CELL;
    return {{placeOf(record, centre), record.z - centre.z},
            glm::vec3(record.r, record.g, record.b) / 255.f * colourScale_,
            {normal * normalScale_, flatness},
            sizes_[(spot % SIZES + SIZES) % SIZES]};
}

std::vector<Particle> RecordSampler::sample(const FieldFrame& frame, std::size_t limit) const
{
    const FieldBounds& bounds = frame.bounds;
    const glm::ivec3 centre =
        glm::ivec3(bounds.xLow + bounds.xHigh, bounds.yLow + bounds.yHigh, bounds.zLow + bounds.zHigh) / 2;

    std::vector<Particle> particles;
    particles.reserve(frame.records.size());
    const auto add = [&](const Particle& particle) {
        // Checked before adding, so exactly `limit` particles are still allowed.
        if (particles.size() == limit)
            throw std::runtime_error("it gives too many particles");
        particles.push_back(particle);
    };

    const FieldRecord* previous = nullptr;
    for (const FieldRecord& record : frame.records) {
        const glm::dvec2 place = placeOf(record, centre);
        // A record that does not lie further right starts a new row, and no blends are drawn back
        // across the field. With 4 steps the blends sit at 0.25, 0.5 and 0.75.
        if (detail_ > 1 && previous && placeOf(*previous, centre).x < place.x) {
            const Particle from = decode(*previous, centre), to = decode(record, centre);
            for (int step = 1; step < detail_; ++step)
                add(between(from, to, static_cast<float>(step) / static_cast<float>(detail_)));
        }
        // A skip of 0 leaves out the records themselves, though not the blends above, and must be
        // tested first because a remainder by zero is undefined.
        if (moduloSkip_ != 0 && toInt(std::abs(place.x + place.y)) % moduloSkip_ == 0)
            add(decode(record, centre));
        previous = &record;
    }
    return particles;
}

} // namespace glimmora
