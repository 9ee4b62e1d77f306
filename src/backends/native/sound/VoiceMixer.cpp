/*
 * Mixes the voices into each block the device asks for, applies the overall gain and a limit, and
 * keeps the latest output for recentOutput(). mix() runs on the device's thread and the rest on
 * the callers', with one mutex between them. It is held while a voice's own is taken, so a voice
 * must not call the mixer under its lock.
 */
#include "backends/native/sound/VoiceMixer.h"

#include "runtime/sound/Levels.h"

namespace glimmora {

void VoiceMixer::add(const std::shared_ptr<Voice>& voice)
{
    const std::scoped_lock lock(mutex_);
    std::erase_if(voices_, [](const std::weak_ptr<Voice>& old) { return old.expired(); });
    voices_.push_back(voice);
}

void VoiceMixer::stopAll()
{
    const std::scoped_lock lock(mutex_);
    for (const auto& weak : voices_) {
        if (const auto voice = weak.lock())
            voice->stop();
    }
}

void VoiceMixer::recentOutput(std::span<Stereo> frames) const
{
    const std::scoped_lock lock(mutex_);
    // A span of 10 frames over a history of 8 is filled from index 2, and its first two frames
    // stay as they were.
    const auto count = static_cast<std::ptrdiff_t>(std::min(frames.size(), recent_.size()));
    std::copy(recent_.end() - count, recent_.end(), frames.end() - count);
}

SoundTransform VoiceMixer::transform() const
{
    const std::scoped_lock lock(mutex_);
    return transform_;
}

void VoiceMixer::setTransform(SoundTransform transform)
{
    const std::scoped_lock lock(mutex_);
    transform_ = transform;
}

void VoiceMixer::mix(std::span<Stereo> output)
{
    const std::scoped_lock lock(mutex_);
    // The voices add to what is there, so the block must start silent.
    std::ranges::fill(output, Stereo{});
    for (const auto& weak : voices_) {
        if (const auto voice = weak.lock())
            voice->mixInto(output);
    }
    const Stereo gains = gainsOf(transform_);
    for (Stereo& frame : output) {
        frame = limited(frame * gains);
        recent_.push_back(frame);
    }
}

} // namespace glimmora
