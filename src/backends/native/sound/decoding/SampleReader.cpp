#include "backends/native/sound/decoding/SampleReader.h"

#include "runtime/sound/Levels.h"

#include <utility>

namespace glimmora {

void SampleReader::seek(std::int64_t frame)
{
    target_ = frame;
    exhausted_ = false;
}

bool SampleReader::prepare()
{
    if (!decoder_ && !(decoder_ = openDecoder(data_)))
        return false;
    if (const auto target = std::exchange(target_, {})) {
        decoder_->seek(*target * decoder_->rate() / SAMPLE_RATE);
        resampler_.reset();
        unused_ = {};
    }
    return true;
}

std::size_t SampleReader::read(std::span<Stereo> frames)
{
    // Asked first, for more may arrive while the decoder is finding that there is none.
    const bool finished = data_->progress().finished;
    std::size_t count = 0;
    while (count < frames.size() && prepare()) {
        const std::span<Stereo> rest = frames.subspan(count);
        const std::size_t more = decoder_->rate() == SAMPLE_RATE ? decode(rest) : resample(rest, finished);
        if (more == 0)
            break;
        count += more;
    }
    exhausted_ = finished && count < frames.size();
    return count;
}

std::size_t SampleReader::decode(std::span<Stereo> frames)
{
    // A file of reals can hold anything.
    const std::size_t count = decoder_->read(frames);
    for (Stereo& frame : frames.first(count))
        frame = limited(frame);
    return count;
}

std::size_t SampleReader::resample(std::span<Stereo> frames, bool finished)
{
    int error = 0;
    if (!resampler_)
        resampler_.reset(src_new(SRC_SINC_FASTEST, 2, &error));

    for (;;) {
        if (unused_.empty())
            unused_ = std::span(block_).first(decode(block_));
        const bool dry = unused_.empty();
        SRC_DATA step{.data_in = reinterpret_cast<const float*>(unused_.data()),
                      .data_out = reinterpret_cast<float*>(frames.data()),
                      .input_frames = std::ssize(unused_),
                      .output_frames = std::ssize(frames),
                      .end_of_input = dry && finished,
                      .src_ratio = static_cast<double>(SAMPLE_RATE) / decoder_->rate()};
        if (src_process(resampler_.get(), &step) != 0)
            return 0;
        unused_ = unused_.subspan(static_cast<std::size_t>(step.input_frames_used));
        if (step.output_frames_gen > 0 || dry)
            return static_cast<std::size_t>(step.output_frames_gen);
    }
}

} // namespace glimmora
