#pragma once

#include "backends/native/sound/DecoderThread.h"
#include "backends/native/sound/decoding/SampleReader.h"

#include <boost/circular_buffer.hpp>

namespace glimmora {

/// A channel: the decoder's thread fills its queue, the device's thread empties it, and the program steers it.
class Voice final : public SoundChannel, public DecoderThread::Task {
public:
    Voice(std::shared_ptr<SoundData> data, std::int64_t start, int loops, SoundTransform transform);

    State state() const override;
    double position() const override;
    Stereo peaks() const override;
    void stop() override;
    SoundTransform transform() const override;
    void setTransform(SoundTransform transform) override;

    /// It is waiting for its queue to fill.
    bool starved() const;

    Outcome work() override;
    /// Adds its next frames to what is there.
    void mixInto(std::span<Stereo> output);

private:
    static constexpr std::size_t QUEUE_FRAMES = SAMPLE_RATE / 2, BLOCK = 2048;

    const std::int64_t start_;

    // The decoder's thread alone touches these.
    SampleReader reader_;
    int loopsLeft_;
    std::int64_t decodedInLoop_ = 0;

    mutable std::mutex mutex_;
    boost::circular_buffer<Stereo> queue_{QUEUE_FRAMES};
    State state_ = State::Playing;
    bool starved_ = true;
    bool allQueued_ = false;
    std::int64_t played_ = 0;
    std::int64_t loopLength_ = 0; ///< known once a loop has been decoded
    SoundTransform transform_;
    Stereo gains_; ///< where the last block left them
    Stereo peaks_;
};

} // namespace glimmora
