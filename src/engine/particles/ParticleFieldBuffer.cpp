#include "engine/particles/ParticleFieldBuffer.h"

#include "engine/particles/FaceField.h"
#include "foundation/config/GlobalSettings.h"
#include "foundation/records/SampleData.h"

namespace glimmora {

std::shared_ptr<ParticleFieldBuffer> ParticleFieldBuffer::overrideBuffer;
const ResetAfterRun resetOverrideBuffer{[] { ParticleFieldBuffer::overrideBuffer.reset(); }};

std::shared_ptr<ParticleFieldBuffer> ParticleFieldBuffer::fromImages(const Picture& colour, const Picture& depth)
{
    const FieldFrame frame = faceField(colour, depth, globalSettings().particleMapScale);
    return frame.records.empty() ? nullptr : std::make_shared<ParticleFieldBuffer>(writeFieldFrame(frame));
}

std::shared_ptr<ParticleFieldSamples> ParticleFieldBuffer::samplesByData(const std::shared_ptr<const SampleData>& data)
{
    if (overrideBuffer && overrideBuffer.get() != this)
        return overrideBuffer->samplesByData(data);

    const std::string key = data->composeXML().toString();
    const auto known = samplesByDataXMLHash_.find(key);
    const auto samples = known != samplesByDataXMLHash_.end() ? known->second.samples
                                                              : std::make_shared<ParticleFieldSamples>(dataRaw, data);
    samplesByDataXMLHash_[key] = {samples, ++requests_};
    dropUnused();
    return samples;
}

void ParticleFieldBuffer::dropUnused()
{
    std::vector<std::uint64_t> ages;
    const auto unused = [](const Cached& cached) { return cached.samples.use_count() == 1; };
    for (const auto& [key, cached] : samplesByDataXMLHash_)
        if (unused(cached))
            ages.push_back(cached.lastAsked);
    if (ages.size() <= MAX_UNUSED_SAMPLINGS)
        return;

    std::sort(ages.rbegin(), ages.rend());
    std::erase_if(samplesByDataXMLHash_, [&](const auto& entry) {
        return unused(entry.second) && entry.second.lastAsked <= ages[MAX_UNUSED_SAMPLINGS];
    });
}

} // namespace glimmora
