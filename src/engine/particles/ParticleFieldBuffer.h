#pragma once

#include "engine/particles/ParticleFieldSamples.h"
#include "platform/Pending.h"

#include <functional>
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

    /// A sampling, or none and the reason why the field could not be sampled.
    using Sampled = std::function<void(std::shared_ptr<ParticleFieldSamples>, const std::string& error)>;

    explicit ParticleFieldBuffer(Bytes bytes)
        : bytes_(std::make_shared<const Bytes>(std::move(bytes))), dataRaw(*bytes_)
    {
    }
    ~ParticleFieldBuffer();

    /// A field of one frame from two pictures of one size, or none if the depth picture is empty.
    static std::shared_ptr<ParticleFieldBuffer> fromImages(const Picture& colour, const Picture& depth);

    /// The sampling under these settings, if it has been made. Equal settings share one.
    std::shared_ptr<ParticleFieldSamples> samplesByData(const SampleData& data);
    /// Makes the sampling under these settings and gives it between frames, or else the reason why there is none,
    /// which is then not remembered. It is made away from the program's thread where the machine can. Asking again
    /// for settings that are on their way joins them.
    [[nodiscard]] PendingPtr sample(const SampleData& data, Sampled answer);

private:
    /// Shared with the samplings on their way, which may outlive the field.
    const std::shared_ptr<const Bytes> bytes_;

public:
    const Bytes& dataRaw;

private:
    struct Cached {
        std::shared_ptr<ParticleFieldSamples> samples;
        std::uint64_t lastAsked;
    };
    /// A sampling on its way, and those who wait for it.
    struct Flight {
        std::vector<std::shared_ptr<Sampled>> waiting;
        PendingPtr work;
    };

    ParticleFieldBuffer& own();
    void land(const std::string& key, std::shared_ptr<ParticleFieldSamples> samples, const std::string& error);
    void dropUnused();

    /// By the settings' XML text itself, so that two settings can never be taken for each other.
    std::unordered_map<std::string, Cached> samplesByDataXMLHash_;
    std::unordered_map<std::string, std::shared_ptr<Flight>> flights_;
    std::uint64_t requests_ = 0;
};

} // namespace glimmora
