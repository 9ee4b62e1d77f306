#pragma once

#include "backends/native/sound/decoding/Decoder.h"

#include <mpg123.h>

namespace glimmora {

/// MP3, through mpg123. It skips what is damaged.
class Mp3Decoder final : public Decoder {
public:
    explicit Mp3Decoder(std::shared_ptr<SoundData> data);

    /// Looks for the first frame.
    bool open();

    int rate() const override { return static_cast<int>(rate_); }
    std::size_t read(std::span<Stereo> frames) override;
    void seek(std::int64_t frame) override;
    Extent measure() override;

private:
    /// Hands the library the next piece of the data, if there is one.
    bool feed();
    int readFormat();

    std::shared_ptr<SoundData> data_;
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> handle_;
    std::size_t offset_ = 0;
    long rate_ = 0;
    std::int64_t declared_ = 0; ///< the length that an information frame gives
    std::int64_t counted_ = 0;
};

} // namespace glimmora
