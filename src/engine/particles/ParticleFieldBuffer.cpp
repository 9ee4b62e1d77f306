/*
 * Keeps the samplings of one field under the XML text of their settings, and has missing ones made
 * apart from the program's thread. A caller asks samplesByData first and turns to sample only on
 * null, since sample does not look among the finished ones. The work reports to land, which stores
 * a success, trims the cache and then answers everyone who waits. While a user's face is set, both
 * requests go to its buffer, so samplings and flights gather there and not in the field that was
 * asked.
 */
#include "engine/particles/ParticleFieldBuffer.h"

#include "engine/particles/FaceField.h"
#include "engine/particles/RecordSampler.h"
#include "foundation/config/GlobalSettings.h"
#include "foundation/records/SampleData.h"
#include "platform/Platform.h"
#include "platform/System.h"

namespace glimmora {

std::shared_ptr<ParticleFieldBuffer> ParticleFieldBuffer::overrideBuffer;
const ResetAfterRun resetOverrideBuffer{[] { ParticleFieldBuffer::overrideBuffer.reset(); }};

std::shared_ptr<ParticleFieldBuffer> ParticleFieldBuffer::fromImages(const Picture& colour, const Picture& depth)
{
    // The face is written out as file bytes, so that it is sampled by the same path as a loaded
    // field.
    const FieldFrame frame = faceField(colour, depth, globalSettings().particleMapScale);
    return frame.records.empty() ? nullptr : std::make_shared<ParticleFieldBuffer>(writeFieldFrame(frame));
}

std::shared_ptr<ParticleFieldSamples> ParticleFieldBuffer::samplesByData(const SampleData& data)
{
    ParticleFieldBuffer& field = own();
    const std::string key = data.composeXML().toString();
    const auto known = field.samplesByDataXMLHash_.find(key);
    if (known == field.samplesByDataXMLHash_.end())
        return nullptr;
    // The count of requests serves as a clock: a higher number was asked for more recently.
    known->second.lastAsked = ++field.requests_;
    // This copy is made before the trimming, and so the entry counts as held and cannot be dropped
    // here.
    auto samples = known->second.samples;
    field.dropUnused();
    return samples;
}

PendingPtr ParticleFieldBuffer::sample(const SampleData& data, Sampled answer)
{
    ParticleFieldBuffer& field = own();
    const std::string key = data.composeXML().toString();
    // Looking up a new key leaves an empty pointer, which tells the first request from those that
    // join it.
    auto& flight = field.flights_[key];
    if (!flight) {
        flight = std::make_shared<Flight>();
        // The settings may be edited meanwhile, and so the work has a copy of its own, and a sampler made here.
        auto settings = std::make_shared<SampleData>();
        settings->takeProperties(data);
        auto result = std::make_shared<std::pair<std::shared_ptr<ParticleFieldSamples>, std::string>>();
        flight->work = platform().system().workApart(
            [file = field.bytes_, settings, sampler = RecordSampler(*settings), result] {
                try {
                    result->first = std::make_shared<ParticleFieldSamples>(*file, settings, sampler);
                } catch (const std::runtime_error& error) {
                    // The first half of the result stays null, and that is how land and the
                    // answers recognise a failure.
                    result->second = error.what();
                }
            },
            [&field, key, result] { field.land(key, std::move(result->first), result->second); });
    }
    const auto waiting = flight->waiting.emplace_back(std::make_shared<Sampled>(std::move(answer)));
    // The answer is dropped with its handle; the sampling goes on for whoever asks next.
    struct Waiting final : Pending {
        explicit Waiting(std::shared_ptr<Sampled> answer) : answer(std::move(answer)) {}
        // Emptying the shared function is enough to withdraw, for land skips empty ones, even if
        // an earlier answer in the same round dropped this handle.
        ~Waiting() override { *answer = nullptr; }
        std::shared_ptr<Sampled> answer;
    };
    return std::make_unique<Waiting>(waiting);
}

ParticleFieldBuffer::~ParticleFieldBuffer() = default;

ParticleFieldBuffer& ParticleFieldBuffer::own()
{
    return overrideBuffer && overrideBuffer.get() != this ? *overrideBuffer : *this;
}

void ParticleFieldBuffer::land(const std::string& key, std::shared_ptr<ParticleFieldSamples> samples,
                               const std::string& error)
{
    // An answer may end this buffer, and so the flight is taken out of it first.
    const std::shared_ptr<Flight> flight = std::move(flights_.extract(key).mapped());
    if (samples) {
        samplesByDataXMLHash_[key] = {samples, ++requests_};
        dropUnused();
    }
    // An answer may drop its handle, and with it the function that is being called, which is why that is copied.
    for (const auto& waiting : flight->waiting)
        if (const Sampled answer = *waiting)
            answer(samples, error);
}

void ParticleFieldBuffer::dropUnused()
{
    std::vector<std::uint64_t> ages;
    // A count of one means that the cache is the only holder.
    const auto unused = [](const Cached& cached) { return cached.samples.use_count() == 1; };
    for (const auto& [key, cached] : samplesByDataXMLHash_)
        if (unused(cached))
            ages.push_back(cached.lastAsked);
    if (ages.size() <= MAX_UNUSED_SAMPLINGS)
        return;

    // With the youngest first, the entry at index 6 is the first one too many. Unused ages 1 to 8
    // give 8, 7, 6, 5, 4, 3, 2, 1, so the limit is 2 and the entries aged 2 and 1 go.
    std::sort(ages.rbegin(), ages.rend());
    std::erase_if(samplesByDataXMLHash_, [&](const auto& entry) {
        return unused(entry.second) && entry.second.lastAsked <= ages[MAX_UNUSED_SAMPLINGS];
    });
}

} // namespace glimmora
