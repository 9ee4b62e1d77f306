#pragma once

#include "audio/sound/SoundEvent.h"
#include "audio/sound/SoundKey.h"
#include "audio/sound/SoundVars.h"
#include "platform/Sound.h"
#include "runtime/core/Timer.h"

namespace glimmora {

/// One sound from its start to its end: fades, pause, seek and stop. It sends SoundEvents, and Event::COMPLETE when it
/// is torn down. Make one with make<T>(); the sound ends with it.
class SoundControl : public EventDispatcher {
public:
    SoundControl(const SoundVars& options, SoundKey reference);

    /// What the registry knows it by.
    const SoundKey reference;

    bool playing() const { return playing_; }
    /// It has yet to start, and will do so by itself unless it is held.
    bool waiting() const { return waiting_; }
    /// Paused before its first start: it will start only when it is resumed.
    bool held() const { return held_; }

    /// Takes raw frames from frame `start` on, or from where the last call left off, and says how many there were.
    std::size_t extract(std::span<Stereo> frames, std::int64_t start = -1);
    SoundTags id3() const { return tags_.value_or(SoundTags{}); }

    /// The first start. Without a channel from the mixer nothing happens; while held it waits for resume().
    virtual void play();
    /// Before the first start it holds the sound back, so that it does not start by itself.
    void pause();
    /// Goes on from the last pause, and with any fade that the pause cut short. A held sound is let go: it starts
    /// from its beginning at once if it is ready by now, and otherwise when it is.
    void resume();
    /// Plays from that many milliseconds on, also when it was paused.
    void seek(int position);
    /// Stops at once, or after fading out for that many seconds.
    virtual void stop(double fadeOut = 0);
    /// The teardown: silences an open channel and sends Event::COMPLETE.
    void cleanup();

    /// In milliseconds, as far as it is known; 0 once a stream has been dropped.
    int duration() const;
    /// None before the first play, while paused and after a stop.
    const std::shared_ptr<SoundChannel>& channel() const { return channel_; }
    /// In milliseconds. Without a channel it is the start position.
    int position() const;

    double volume() const { return volume_; }
    void setVolume(double volume);
    double pan() const { return pan_; }
    void setPan(double pan);
    /// Ramps the open channel to a new volume, then sends FADE_COMPLETE.
    void fade(double volume, double seconds = 0);

protected:
    virtual void finish(bool teardown = true);
    virtual void onTick();
    /// Looks at the sound and the channel, once a frame.
    virtual void watch();
    void onComplete() { done(); }
    void done();

    const SoundVars options_;
    std::unique_ptr<Sound> sound_;
    bool waiting_ = true;

private:
    static constexpr double TICK_INTERVAL = 50;
    static constexpr double MUTE = 0;

    void parseOptions();
    bool openChannel(int position, SoundTransform transform);
    void rampToVolume(double seconds, Callback<> onComplete);
    void fadeComplete() { send(SoundEvent::FADE_COMPLETE); }
    void send(SoundEvent::Type type) { emit(type, share(*this)); }

    std::shared_ptr<SoundChannel> channel_;
    int loops_ = 0;
    double volume_ = 1;
    double pan_ = 0;
    int start_ = 0;
    double fadeDuration_ = 0;
    bool overwrite_ = false;

    bool playing_ = false;
    bool held_ = false;
    bool due_ = false; ///< held when it would have started
    int pausedPosition_ = 0;
    std::optional<SoundTransform> pausedST_;
    double fadeEnd_ = 0;  ///< when the present fade reaches the volume, in the clock's seconds
    double fadeLeft_ = 0; ///< the seconds of it that the last pause cut off
    std::int64_t extracted_ = 0;
    std::optional<SoundTags> tags_;
    bool failureReported_ = false;
    Timer tick_{TICK_INTERVAL};
};

} // namespace glimmora
