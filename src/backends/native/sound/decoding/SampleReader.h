#pragma once

#include "backends/native/sound/decoding/Decoder.h"

#include <samplerate.h>

#include <array>

namespace glimmora {

/// A sound file as stereo frames at SAMPLE_RATE, each sample between -1 and 1.
class SampleReader {
public:
    explicit SampleReader(std::shared_ptr<SoundData> data) : data_(std::move(data)) {}

    /// Gives fewer frames than were asked for only where the data runs out.
    std::size_t read(std::span<Stereo> frames);
    /// Cheap: the work is left to the next read.
    void seek(std::int64_t frame);
    /// The last read reached the end, and no more data will come.
    bool exhausted() const { return exhausted_; }

private:
    static constexpr std::size_t BLOCK = 1024;

    bool prepare();
    std::size_t decode(std::span<Stereo> frames);
    std::size_t resample(std::span<Stereo> frames, bool finished);

    std::shared_ptr<SoundData> data_;
    std::unique_ptr<Decoder> decoder_;
    std::unique_ptr<SRC_STATE, decltype(&src_delete)> resampler_{nullptr, src_delete};
    std::array<Stereo, BLOCK> block_;
    std::span<Stereo> unused_; ///< what the resampler has yet to take of the block
    std::optional<std::int64_t> target_;
    bool exhausted_ = false;
};

} // namespace glimmora
