#pragma once

#include "audio/analysis/BandAnalyser.h"
#include "audio/sound/SoundEvent.h"
#include "foundation/records/SongData.h"
#include "runtime/core/Run.h"
#include "runtime/display/Sprite.h"

namespace glimmora {

/// The one music channel: it plays a song at a time, and analyses it in every frame.
/// It sends SoundEvent::START, PAUSE, END and FAILED. On the stage it draws its bands, as an aid to developers.
class MusicPlayer : public Sprite, public BandAnalyser, public Singleton<MusicPlayer> {
public:
    /// The songs' addresses take their folder from GlobalSettings::musicPath at each change, not from `musicPath`.
    explicit MusicPlayer(const std::string& musicPath = {}, const std::string& analyzerMode = {});

    /// None before the first song, and after one that has failed, so that asking for that again loads it afresh. One
    /// that fails while paused stays until it is resumed.
    std::shared_ptr<const SongData> currentSongData;

    /// Silences everything and streams that song; if it is the current one, pauses or resumes it.
    void changeTrackByData(std::shared_ptr<const SongData> song);
    /// The same, for a song of which only the address is known.
    void play(const std::string& url);
    void playFromBytes(std::shared_ptr<const Bytes> file);

    /// How much of the song has been played, 0 to 1. It is 0 while paused, and while the length is not known.
    double getProgress() const;
    /// Sets the one listener for the current song's PROGRESS. The next song does not inherit it.
    void onUpdate(Callback<const SoundEvent&> listener) { onUpdate_ = std::move(listener); }

    /// False while a new song is still buffering.
    bool playing() const { return control_ && control_->playing(); }
    /// True while the song plays, and while it is buffering to start by itself: what pause() holds back.
    bool underway() const { return playing() || (control_ && control_->waiting() && !control_->held()); }
    /// Both send their event whenever there is a song, even if they change nothing. A pause holds a song that is
    /// still buffering, and the resume lets it start from its beginning. A pause leaves a song that neither plays nor
    /// buffers as it is, so that one which has ended plays again from its beginning.
    void pause();
    /// A song that failed while paused sends its FAILED only now, so that nothing moves on against the pause.
    void resume();

    /// One step of the analysis.
    void tick();
    /// Always empty; it exists from the first tick on.
    const std::optional<Bytes>& sampleBytes() const { return sampleBytes_; }

private:
    void dropSong();
    void takeUp(std::shared_ptr<SoundControl> control);
    void onFailed(const SoundEvent& event);
    void drawWaveform();

    std::shared_ptr<SoundControl> control_;
    bool paused_ = false; ///< the current song has been paused, and not resumed since
    std::optional<SoundEvent> failedInPause_;
    Callback<const SoundEvent&> onUpdate_;
    std::optional<Bytes> sampleBytes_;
    std::shared_ptr<Sprite> waveform_;
};

} // namespace glimmora
