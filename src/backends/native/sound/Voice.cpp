/*
 * Plays one sound through a queue between two threads. work() decodes blocks into it on the
 * decoder's thread, and mixInto() takes frames out on the device's thread and adds them to the
 * output. The mutex guards the queue and the state around it, while the reader belongs to work()
 * alone. A voice begins starved, sounds once enough is queued, and ends when the last frame has
 * been taken.
 */
#include "backends/native/sound/Voice.h"

#include "runtime/sound/Levels.h"

#include <utility>

namespace glimmora {

Voice::Voice(std::shared_ptr<SoundData> data, std::int64_t start, int loops, SoundTransform transform)
    : start_(std::max<std::int64_t>(start, 0)), reader_(std::move(data)), loopsLeft_(std::max(loops, 1)),
      transform_(transform), gains_(gainsOf(transform))
{
    reader_.seek(start_);
}

Voice::State Voice::state() const
{
    const std::scoped_lock lock(mutex_);
    return state_;
}

// With a loopLength_ of 100, 100 played frames give 100 and 101 give 1. Until the first loop is
// decoded, played_ counts directly.
double Voice::position() const
{
    const std::scoped_lock lock(mutex_);
    // The last frame of a loop counts as its end, not as the beginning of the next.
    return millisecondsOf(start_ + (loopLength_ > 0 && played_ > 0 ? (played_ - 1) % loopLength_ + 1 : played_));
}

Stereo Voice::peaks() const
{
    const std::scoped_lock lock(mutex_);
    return state_ == State::Playing ? peaks_ : Stereo{};
}

void Voice::stop()
{
    const std::scoped_lock lock(mutex_);
    if (state_ == State::Playing)
        state_ = State::Stopped;
}

SoundTransform Voice::transform() const
{
    const std::scoped_lock lock(mutex_);
    return transform_;
}

void Voice::setTransform(SoundTransform transform)
{
    const std::scoped_lock lock(mutex_);
    transform_ = transform;
}

bool Voice::starved() const
{
    const std::scoped_lock lock(mutex_);
    return state_ == State::Playing && starved_;
}

Voice::Outcome Voice::work()
{
    std::unique_lock lock(mutex_);
    if (state_ != State::Playing)
        return Outcome::Done;
    // A whole block must fit, as a full circular buffer overwrites its oldest frames.
    if (queue_.reserve() < BLOCK) {
        // Only now may a starved voice sound again, so that it does not stutter from block to
        // block.
        starved_ = false;
        return Outcome::Waiting;
    }

    // Decoding without the lock keeps the device's thread from waiting. The room found above can
    // only grow meanwhile, since nothing else adds frames.
    lock.unlock();
    std::array<Stereo, BLOCK> block;
    const std::size_t count = reader_.read(block);
    decodedInLoop_ += static_cast<std::int64_t>(count);
    lock.lock();
    queue_.insert(queue_.end(), block.begin(), block.begin() + count);
    if (!reader_.exhausted())
        return count == BLOCK ? Outcome::Busy : Outcome::Waiting;

    loopLength_ = std::exchange(decodedInLoop_, 0);
    // With two loops the first end leaves 1 and seeks back, and the second leaves 0. A loop
    // without frames is not repeated.
    if (--loopsLeft_ > 0 && loopLength_ > 0) {
        reader_.seek(start_);
        return Outcome::Busy;
    }
    allQueued_ = true;
    // A sound too short to fill the queue would otherwise stay silent and never end.
    starved_ = false;
    return Outcome::Done;
}

void Voice::mixInto(std::span<Stereo> output)
{
    const std::scoped_lock lock(mutex_);
    // Cleared before the early return, so that a silent voice shows no old peaks.
    peaks_ = {};
    if (state_ != State::Playing || starved_)
        return;

    // The gains glide across the block, or a fade would be heard as steps.
    const Stereo from = std::exchange(gains_, gainsOf(transform_));
    const std::size_t count = std::min(output.size(), queue_.size());
    for (std::size_t n = 0; n < count; ++n) {
        // For four frames the shares are 0.25, 0.5, 0.75 and 1, so the last one has exactly the
        // gains from which the next block starts.
        const float share = static_cast<float>(n + 1) / static_cast<float>(count);
        const Stereo frame =
            queue_[n] * Stereo{std::lerp(from.left, gains_.left, share), std::lerp(from.right, gains_.right, share)};
        output[n] = output[n] + frame;
        peaks_ = raisedTo(peaks_, frame);
    }
    queue_.erase_begin(count);
    played_ += static_cast<std::int64_t>(count);

    if (queue_.empty() && allQueued_)
        state_ = State::Ended;
    else if (queue_.empty())
        starved_ = true;
}

} // namespace glimmora
