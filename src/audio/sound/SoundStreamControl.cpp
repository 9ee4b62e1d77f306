#include "audio/sound/SoundStreamControl.h"

#include "platform/Mixer.h"
#include "runtime/core/Run.h"

namespace glimmora {
namespace {

constexpr double DEFAULT_BUFFER_TIME = 1000;
/// A stream that breaks off sooner than this has not been heard: it has failed rather than ended.
constexpr int HEARD = 1000;

} // namespace

SoundStreamControl::SoundStreamControl(const std::string& url, const SoundVars& options)
    : SoundControl(options, url), url(url)
{
    sound_ = platform().mixer().stream(url, options_.getVar("buffer", DEFAULT_BUFFER_TIME));
}

void SoundStreamControl::watch()
{
    // As where a browser decodes a song and then cannot put it out.
    if (playing() && channel()->state() == SoundChannel::State::Ended && position() < HEARD &&
        sound_->load() == Sound::Load::Failed) {
        cleanup();
        finish(false);
    }
    SoundControl::watch();
    if (waiting_ && !sound_->buffering()) {
        isReady_ = true;
        play();
    }
    // What had arrived before a load broke off is played first.
    if (sound_ && sound_->load() == Sound::Load::Failed && !playing() && !std::exchange(failed_, true))
        emit(SoundEvent::FAILED, share(*this));
}

void SoundStreamControl::stop(double fadeOut)
{
    SoundControl::stop(isReady_ ? fadeOut : 0);
}

void SoundStreamControl::finish(bool teardown)
{
    SoundControl::finish(teardown);
    if (teardown)
        sound_.reset();
}

void SoundStreamControl::onTick()
{
    SoundControl::onTick();
    if (!sound_ || position() != lastPos_ || sound_->buffering() || !playing()) {
        checkCount_ = 0;
        lastPos_ = position();
    } else if (++checkCount_ == checkTotal) {
        checkCount_ = 0;
        done();
    }
}

} // namespace glimmora
