#pragma once

#include "backends/native/sound/decoding/SoundData.h"
#include "platform/Sound.h"

namespace glimmora {

/// Reads a sound file at its own sample rate. Where the data runs out it stops, and goes on when there is more.
/// One decoder either plays or measures.
class Decoder {
public:
    struct Extent {
        std::int64_t frames = 0;
        bool caughtUp = true; ///< all the data that is there has been counted
        bool cut = false;     ///< the file's header promises more
    };

    virtual ~Decoder() = default;

    virtual int rate() const = 0;
    virtual std::size_t read(std::span<Stereo> frames) = 0;
    virtual void seek(std::int64_t frame) = 0;
    /// Counts on through the data for a moment, without decoding it.
    virtual Extent measure() = 0;
};

/// None if the data is no sound, or does not yet show that it is one.
std::unique_ptr<Decoder> openDecoder(const std::shared_ptr<SoundData>& data);

} // namespace glimmora
