/*
 * Opens the sound as a stream and looks at its load every 100 ms until that is over. A failure is
 * reported and then takes the same way out, so COMPLETE comes either way.
 */
#include "audio/picker/ID3Finder.h"

#include "platform/Mixer.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Run.h"

namespace glimmora {
namespace {

constexpr double BUFFER_TIME = 1000, CHECK_INTERVAL = 100;

} // namespace

ID3Finder::ID3Finder(std::string url)
    : url_(std::move(url)), sound_(platform().mixer().stream(url_, BUFFER_TIME)), timer_(CHECK_INTERVAL)
{
    timer_.on(Timer::TIMER, this, &ID3Finder::check);
    timer_.start();
}

void ID3Finder::check()
{
    const Sound::Load load = sound_->load();
    if (load == Sound::Load::Running)
        return;
    if (load == Sound::Load::Failed)
        reportError("Could not read the sound file " + url_ + ": " + sound_->error());

    timer_.stop();
    duration_ = toInt(sound_->length());
    tags_ = sound_->tags().value_or(SoundTags{});
    if (!tags_.damage.empty())
        reportError("The tags of the sound file " + url_ + " are damaged: " + tags_.damage);
    // Length and tags are stored by now, so the sound can go before the listeners hear of it.
    sound_.reset();
    emit(Event::COMPLETE);
}

} // namespace glimmora
