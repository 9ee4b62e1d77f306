#pragma once

#include "backends/native/sound/decoding/Decoder.h"

#include <sndfile.h>

namespace glimmora {

/// WAV and AIFF, through libsndfile. Of more than two channels it takes the first two.
class PcmDecoder final : public Decoder {
public:
    static constexpr std::size_t HEAD_SIZE = 8;
    /// The size that a file with these first bytes gives itself. None if it is of another kind.
    static std::optional<std::size_t> declaredSize(ByteView head);

    explicit PcmDecoder(std::shared_ptr<SoundData> data) : data_(std::move(data)) {}

    /// Reads the header.
    bool open();

    int rate() const override { return info_.samplerate; }
    std::size_t read(std::span<Stereo> frames) override;
    void seek(std::int64_t frame) override;
    Extent measure() override;

private:
    static SF_VIRTUAL_IO access();

    std::shared_ptr<SoundData> data_;
    std::size_t declared_ = 0;
    sf_count_t size_ = 0; ///< as the library is told it
    sf_count_t offset_ = 0;
    SF_INFO info_{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file_{nullptr, sf_close};
    std::int64_t frame_ = 0;
    bool inPlace_ = true;
    std::vector<float> samples_;
};

} // namespace glimmora
