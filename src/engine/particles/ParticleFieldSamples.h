#pragma once

#include "engine/particles/ParticleFieldBufferFrame.h"
#include "platform/Bytes.h"

#include <memory>

namespace glimmora {

class RecordSampler;
class SampleData;

/// The particles that one file gives under one set of sampling settings.
class ParticleFieldSamples {
public:
    /// The floats in one stream of a chunk. A chunk that holds more than the bound takes no further particle.
    static constexpr int MAX_VALUES = 1024 * 64 * 4, MAX_VALUES_BOUND = MAX_VALUES - 12;
    /// Over all frames; their streams take 151 MB.
    static constexpr std::size_t MAX_PARTICLES = 1 << 20;

    /// Samples every frame at once. Throws for a broken file, and for one that gives too many particles.
    ParticleFieldSamples(ByteView file, std::shared_ptr<const SampleData> data);
    /// The same, with a sampler made of those settings. It holds all else that sampling reads, and so any thread may
    /// sample with it.
    ParticleFieldSamples(ByteView file, std::shared_ptr<const SampleData> data, const RecordSampler& sampler);

    const std::shared_ptr<const SampleData> data;
    /// None for an empty file.
    std::vector<ParticleFieldBufferFrame> frames;
};

} // namespace glimmora
