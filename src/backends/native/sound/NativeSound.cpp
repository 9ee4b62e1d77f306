/*
 * Ties a sound's data to those who read it. A Survey on the decoder's thread finds its length and
 * state, each Voice from play() goes to both the decoder and the mixer, and extract() reads on the
 * caller's own thread. Voices are held weakly here, so a caller must keep its channel for it to go
 * on sounding.
 */
#include "backends/native/sound/NativeSound.h"

#include "runtime/sound/Levels.h"

namespace glimmora {

NativeSound::NativeSound(VoiceMixer& mixer, DecoderThread& decoder, std::shared_ptr<SoundData> data, double bufferTime,
                         PendingPtr download)
    : mixer_(mixer), decoder_(decoder), data_(std::move(data)), bufferTime_(bufferTime), download_(std::move(download)),
      survey_(std::make_shared<Survey>(data_)), extractor_(data_)
{
    decoder_.add(survey_);
}

NativeSound::~NativeSound()
{
    // Callers may still hold channels after the sound has gone.
    for (const auto& weak : voices_) {
        if (const auto voice = weak.lock())
            voice->stop();
    }
}

bool NativeSound::buffering() const
{
    const Survey::Findings findings = survey_->findings();
    // With a bufferTime_ of 1000, a file still loading counts as buffering at 1000 known
    // milliseconds but not at 1001.
    if ((findings.load == Load::Running && findings.length <= bufferTime_) || mixer_.held())
        return true;
    return std::ranges::any_of(voices_, [](const std::weak_ptr<Voice>& weak) {
        const auto voice = weak.lock();
        return voice && voice->starved();
    });
}

std::shared_ptr<SoundChannel> NativeSound::play(double start, int loops, SoundTransform transform)
{
    // A file that failed after some frames were counted, such as one cut short, can still be
    // played.
    if (load() == Load::Failed && length() == 0)
        return nullptr;
    const auto voice = std::make_shared<Voice>(data_, framesIn(start), loops, transform);
    std::erase_if(voices_, [](const std::weak_ptr<Voice>& old) { return old.expired(); });
    voices_.push_back(voice);
    decoder_.add(voice);
    mixer_.add(voice);
    return voice;
}

std::size_t NativeSound::extract(std::span<Stereo> frames, std::int64_t start)
{
    if (start < 0 || start >= framesIn(length()))
        return 0;
    extractor_.seek(start);
    return extractor_.read(frames);
}

} // namespace glimmora
