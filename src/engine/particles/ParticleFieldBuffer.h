#pragma once

#include "engine/particles/ParticleFieldSamples.h"

#include <string>
#include <unordered_map>

namespace glimmora {

class Picture;

/// One particle field, a file or the user's face, and the samplings that have been made of it.
class ParticleFieldBuffer {
public:
    /// Samplings that nobody holds are kept up to this number; the one asked for longest ago goes first.
    static constexpr int MAX_UNUSED_SAMPLINGS = 6;

    /// The user's face, which stands in for every other field while it is set.
    static std::shared_ptr<ParticleFieldBuffer> overrideBuffer;

    explicit ParticleFieldBuffer(Bytes bytes) : dataRaw(std::move(bytes)) {}

    /// A field of one frame from two pictures of one size, or none if the depth picture is empty.
    static std::shared_ptr<ParticleFieldBuffer> fromImages(const Picture& colour, const Picture& depth);

    /// Equal settings share one sampling. Throws, and remembers nothing, if the field cannot be sampled.
    std::shared_ptr<ParticleFieldSamples> samplesByData(const std::shared_ptr<const SampleData>& data);

    const Bytes dataRaw;

private:
    struct Cached {
        std::shared_ptr<ParticleFieldSamples> samples;
        std::uint64_t lastAsked;
    };

    void dropUnused();

    /// By the settings' XML text itself, so that two settings can never be taken for each other.
    std::unordered_map<std::string, Cached> samplesByDataXMLHash_;
    std::uint64_t requests_ = 0;
};

} // namespace glimmora
