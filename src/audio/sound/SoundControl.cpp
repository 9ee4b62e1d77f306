/*
 * Steers one sound through a channel: start, pause, seek, fades and end. A pause gives the channel
 * up but keeps its place and transform, and resume() opens another from them. waiting_, held_ and
 * due_ cover the time before the start: a pause then holds the sound, a play() that arrives
 * meanwhile is noted as due, and resume() makes up for it. watch() looks in each frame for a
 * failed load, new tags and the channel's end.
 */
#include "audio/sound/SoundControl.h"

#include "audio/sound/SoundManager.h"
#include "audio/sound/VolumeTween.h"
#include "runtime/core/FrameClock.h"
#include "runtime/core/Numbers.h"
#include "runtime/tween/DelayedCall.h"

#include <algorithm>

namespace glimmora {

SoundControl::SoundControl(const SoundVars& options, SoundKey reference)
    : reference(std::move(reference)), options_(options)
{
    parseOptions();
    if (overwrite_)
        SoundManager::destroy(this->reference);
    everyFrame(this, &SoundControl::watch);
}

void SoundControl::parseOptions()
{
    loops_ = toInt(options_.getVar("loops", 0));
    volume_ = options_.getVar("volume", SoundManager::DEFAULT_VOLUME);
    pan_ = options_.getVar("pan", 0);
    start_ = toInt(options_.getVar("position", 0));
    fadeDuration_ = options_.getVar("fadeDuration", 0);
    overwrite_ = options_.getVar("overwrite", 0) != 0;
}

std::size_t SoundControl::extract(std::span<Stereo> frames, std::int64_t start)
{
    // A negative start reads on: after 512 frames from 1000 the next read begins at 1512.
    if (start >= 0)
        extracted_ = start;
    const std::size_t count = sound_ ? sound_->extract(frames, extracted_) : 0;
    extracted_ += static_cast<std::int64_t>(count);
    return count;
}

void SoundControl::play()
{
    if (held_) {
        due_ = true;
        return;
    }
    waiting_ = false;
    if (!openChannel(start_, {fadeDuration_ > 0 ? MUTE : volume_, pan_}))
        return;
    if (fadeDuration_ > 0)
        fade(volume_, fadeDuration_);
    tick_.on(Timer::TIMER, this, &SoundControl::onTick);
    send(SoundEvent::START);
}

bool SoundControl::openChannel(int position, SoundTransform transform)
{
    // The new channel is opened before the old one stops, so a failure leaves the old one as it
    // was.
    auto channel = sound_ ? sound_->play(position, loops_, transform) : nullptr;
    if (!channel)
        return false;
    if (channel_)
        channel_->stop();
    channel_ = std::move(channel);
    playing_ = true;
    tick_.start();
    return true;
}

void SoundControl::pause()
{
    if (waiting_)
        held_ = true;
    if (!channel_)
        return;
    tick_.stop();
    pausedST_ = channel_->transform();
    // position() needs the channel, so this must come before finish() lets it go.
    pausedPosition_ = position();
    // A 3 s fade paused after 1 s leaves 2. Once a fade is over this is not above 0, and resume()
    // starts no ramp.
    fadeLeft_ = fadeEnd_ - frameClock().seconds();
    finish(false);
}

void SoundControl::resume()
{
    if (std::exchange(held_, false)) {
        if (std::exchange(due_, false))
            play();
        return;
    }
    const std::optional<SoundTransform> transform = channel_ ? channel_->transform() : pausedST_;
    if (playing_ || !transform || !openChannel(pausedPosition_, *transform))
        return;
    // The ramp on the old channel runs on, and it is that one which reports the fade's end.
    if (const double seconds = std::exchange(fadeLeft_, 0); seconds > 0)
        rampToVolume(seconds, {});
}

void SoundControl::seek(int position)
{
    if (waiting_)
        return;
    // Goes through a pause and a resume, so seeking in a paused sound also sets it playing.
    pause();
    pausedPosition_ = std::clamp(position, 0, duration());
    resume();
    if (playing_)
        send(SoundEvent::PROGRESS);
}

void SoundControl::stop(double fadeOut)
{
    waiting_ = held_ = due_ = false;
    fadeEnd_ = 0;
    if (fadeOut > 0) {
        VolumeTween::start(channel_, 0, fadeOut, {this, &SoundControl::fadeComplete});
        delayedCall(fadeOut, this, [this] { finish(); });
    } else {
        // A listener of COMPLETE may drop the last owner; this keeps the object alive until
        // finish() is done.
        const auto self = share(*this);
        finish();
    }
}

void SoundControl::finish(bool teardown)
{
    // A pause comes without teardown, so it sends no COMPLETE and keeps pausedST_. With teardown,
    // a sound already paused has no channel, and cleanup() sends nothing for it.
    if (teardown) {
        cleanup();
        pausedST_.reset();
    }
    if (channel_)
        std::exchange(channel_, nullptr)->stop();
    playing_ = false;
}

void SoundControl::cleanup()
{
    if (!channel_)
        return;
    const auto self = share(*this);
    tick_.off(this);
    tick_.stop();
    channel_->stop();
    playing_ = false;
    emit(Event::COMPLETE);
}

void SoundControl::onTick()
{
    send(SoundEvent::PROGRESS);
}

void SoundControl::watch()
{
    // The exchange lets the failure be reported once, although the load stays failed in later
    // frames.
    if (sound_ && sound_->load() == Sound::Load::Failed && !std::exchange(failureReported_, true))
        reportError("Could not load the sound " + nameOf(reference) + ": " + sound_->error());
    if (sound_ && !tags_ && (tags_ = sound_->tags())) {
        if (!tags_->damage.empty())
            reportError("The tags of the sound " + nameOf(reference) + " are damaged: " + tags_->damage);
        send(SoundEvent::ID3);
    }
    if (playing_ && channel_->state() == SoundChannel::State::Ended)
        onComplete();
}

void SoundControl::done()
{
    send(SoundEvent::END);
    cleanup();
}

int SoundControl::duration() const
{
    return sound_ ? toInt(sound_->length()) : 0;
}

int SoundControl::position() const
{
    // Without a channel, and so during a pause too, this is the starting position from the
    // options.
    return channel_ ? toInt(channel_->position() + FrameClock::SLACK) : start_;
}

void SoundControl::setVolume(double volume)
{
    volume_ = volume;
    if (channel_)
        channel_->setTransform({volume, channel_->transform().pan});
}

void SoundControl::setPan(double pan)
{
    pan_ = pan;
    if (channel_)
        channel_->setTransform({channel_->transform().volume, pan});
}

void SoundControl::fade(double volume, double seconds)
{
    // The goal is stored at once, so a resume in the middle of a fade knows where to ramp to.
    volume_ = volume;
    rampToVolume(seconds, {this, &SoundControl::fadeComplete});
}

void SoundControl::rampToVolume(double seconds, Callback<> onComplete)
{
    fadeEnd_ = frameClock().seconds() + seconds;
    VolumeTween::start(channel_, volume_, seconds, std::move(onComplete));
}

} // namespace glimmora
