/*
 * Reads a field file frame by frame, has the sampler turn each frame into particles, and lays
 * those out as vertex streams in chunks. Each particle becomes three vertices that differ only in
 * the corner number. The frames keep the order of the file.
 */
#include "engine/particles/ParticleFieldSamples.h"

#include "engine/particles/RecordSampler.h"

namespace glimmora {
namespace {

using Frame = ParticleFieldBufferFrame;

// The bound of 262132 floats over 12 for each particle gives 21844, and one more makes 21845. That
// is 65535 vertices, so the highest index is 65534 and fits in 16 bits.
constexpr std::size_t CHUNK_PARTICLES =
    ParticleFieldSamples::MAX_VALUES_BOUND / (Frame::VALUESPERVERTEX * Frame::VERTICESPERPARTICLE) + 1;

/// There is always a first chunk, even with nothing in it.
Frame toStreams(std::span<const Particle> particles)
{
    Frame::Chunks vertices, colors, extras;
    do {
        const auto chunk = particles.first(std::min(particles.size(), CHUNK_PARTICLES));
        particles = particles.subspan(chunk.size());

        const std::size_t count = chunk.size() * Frame::VERTICESPERPARTICLE;
        glm::vec4* vertex = vertices.emplace_back(count).data();
        glm::vec4* color = colors.emplace_back(count).data();
        glm::vec4* extra = extras.emplace_back(count).data();
        for (const Particle& particle : chunk)
            for (int corner = 0; corner < Frame::VERTICESPERPARTICLE; ++corner) {
                *vertex++ = {particle.position, Frame::FIRST_CORNER + corner};
                *color++ = {particle.colour, particle.size};
                *extra++ = {particle.normal, particle.size};
            }
    } while (!particles.empty());
    return {std::move(vertices), std::move(colors), std::move(extras)};
}

} // namespace

// The settings must not be null. Their pointer is copied and not moved, because the same call also
// reads through it.
ParticleFieldSamples::ParticleFieldSamples(ByteView file, std::shared_ptr<const SampleData> data)
    : ParticleFieldSamples(file, data, RecordSampler(*data))
{
}

ParticleFieldSamples::ParticleFieldSamples(ByteView file, std::shared_ptr<const SampleData> data,
                                           const RecordSampler& sampler)
    : data(std::move(data))
{
    // One allowance for the whole file: each frame gets what the earlier ones left. The sampler
    // throws rather than exceed it, so the subtraction cannot wrap.
    std::size_t room = MAX_PARTICLES;
    while (!file.empty()) {
        const std::vector<Particle> particles = sampler.sample(readFieldFrame(file), room);
        room -= particles.size();
        frames.push_back(toStreams(particles));
    }
}

} // namespace glimmora
