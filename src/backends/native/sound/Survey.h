#pragma once

#include "backends/native/sound/DecoderThread.h"
#include "backends/native/sound/decoding/Decoder.h"

namespace glimmora {

/// Follows a sound's data as it arrives, to learn its length, its tags and whether it is a sound at all.
class Survey final : public DecoderThread::Task {
public:
    struct Findings {
        Sound::Load load = Sound::Load::Running;
        std::string error;
        double length = 0;
        std::optional<SoundTags> tags;
    };

    explicit Survey(std::shared_ptr<SoundData> data) : data_(std::move(data)) {}

    Findings findings() const;
    Outcome work() override;

private:
    void conclude(Findings& findings, const SoundData::Progress& progress, const Decoder::Extent& extent);

    std::shared_ptr<SoundData> data_;
    std::unique_ptr<Decoder> decoder_;
    std::size_t sizeTried_ = 0; ///< how much data there was when no decoder would take it

    mutable std::mutex mutex_;
    Findings findings_;
};

} // namespace glimmora
