#pragma once

#include "backends/native/sound/Survey.h"
#include "backends/native/sound/VoiceMixer.h"
#include "platform/Pending.h"

namespace glimmora {

/// A sound file, from wherever it comes. It holds the file's bytes at most; samples exist only in its voices' queues.
class NativeSound final : public Sound {
public:
    /// `download` is what fills the data, if anything does.
    NativeSound(VoiceMixer& mixer, DecoderThread& decoder, std::shared_ptr<SoundData> data, double bufferTime = 0,
                PendingPtr download = {});
    ~NativeSound() override;

    Load load() const override { return survey_->findings().load; }
    std::string error() const override { return survey_->findings().error; }
    bool buffering() const override;
    double length() const override { return survey_->findings().length; }
    std::optional<SoundTags> tags() const override { return survey_->findings().tags; }

    std::shared_ptr<SoundChannel> play(double start, int loops, SoundTransform transform) override;
    std::size_t extract(std::span<Stereo> frames, std::int64_t start) override;

private:
    VoiceMixer& mixer_;
    DecoderThread& decoder_;
    std::shared_ptr<SoundData> data_;
    double bufferTime_;
    PendingPtr download_;
    std::shared_ptr<Survey> survey_;
    std::vector<std::weak_ptr<Voice>> voices_;
    SampleReader extractor_;
};

} // namespace glimmora
