/*
 * Measures a sound turn by turn while its data arrives. work() runs on the decoder's thread, opens
 * a decoder once the data allows it and publishes fresh findings each time, and findings() hands
 * other threads a copy. Only findings_ is shared, so the mutex guards nothing else.
 */
#include "backends/native/sound/Survey.h"

#include "runtime/sound/Id3.h"

#include <algorithm>

namespace glimmora {

Survey::Findings Survey::findings() const
{
    const std::scoped_lock lock(mutex_);
    return findings_;
}

Survey::Outcome Survey::work()
{
    // Taken before measuring: data that arrives later leaves finished false here, so another turn
    // counts it.
    const SoundData::Progress progress = data_->progress();
    // Each try reads from the beginning, so the next waits until the data has grown by a good part.
    if (!decoder_ && (progress.finished || progress.size > sizeTried_ + sizeTried_ / 4)) {
        // After a try at 1000 bytes the next comes above 1250, or once the data is finished.
        decoder_ = openDecoder(data_);
        sizeTried_ = progress.size;
    }

    // Without a decoder the extent counts as caught up with no frames, so finished data that none
    // accepts still reaches conclude().
    const Decoder::Extent extent = decoder_ ? decoder_->measure() : Decoder::Extent{};
    Findings findings{.length = decoder_ ? static_cast<double>(extent.frames) * 1000 / decoder_->rate() : 0};
    const bool over = progress.finished && extent.caughtUp;
    if (over)
        conclude(findings, progress, extent);

    const std::scoped_lock lock(mutex_);
    findings_ = std::move(findings);
    return over ? Outcome::Done : extent.caughtUp ? Outcome::Waiting : Outcome::Busy;
}

void Survey::conclude(Findings& findings, const SoundData::Progress& progress, const Decoder::Extent& extent)
{
    if (!progress.error.empty())
        findings.error = progress.error;
    else if (extent.frames == 0)
        findings.error = "it is no MP3, WAV or AIFF file";
    else if (extent.cut)
        findings.error = "the file is cut short";
    findings.load = findings.error.empty() ? Sound::Load::Complete : Sound::Load::Failed;

    // For a file smaller than ID3_TAIL_SIZE this gives 0, where a plain unsigned subtraction would
    // wrap round.
    const std::size_t tail = progress.size - std::min(progress.size, ID3_TAIL_SIZE);
    findings.tags = readId3(data_->read(0, ID3_HEAD_SIZE), data_->read(tail, ID3_TAIL_SIZE));
    decoder_.reset();
}

} // namespace glimmora
