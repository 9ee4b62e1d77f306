/*
 * Keeps one SoundControl at a time as the song, passes its events on and feeds it to the band
 * analysis at each tick(). A new song goes through dropSong(), which cuts off the old one and its
 * listener, and then takeUp(), which connects the new control and sends START. A failure during a
 * pause is stored by onFailed() until the song is resumed or replaced.
 */
#include "audio/MusicPlayer.h"

#include "audio/sound/SoundEmbedControl.h"
#include "audio/sound/SoundStreamControl.h"
#include "foundation/config/GlobalSettings.h"
#include "foundation/input/StageKeyBoard.h"
#include "runtime/core/FrameClock.h"
#include "runtime/display/Stage.h"

namespace glimmora {
namespace {

constexpr double musicVolume = 0.35;
constexpr SoundOptions SONG{.loops = 0, .volume = musicVolume, .fadeDuration = 3, .overwrite = 1};

constexpr double WAVEFORM_THICKNESS = 0.1;
constexpr Rgb WAVEFORM_COLOUR = 0x7F7F7F;

} // namespace

MusicPlayer::MusicPlayer(const std::string&, const std::string& analyzerMode)
    : Singleton(this), waveform_(add<Sprite>())
{
    if (!analyzerMode.empty())
        soundAnalyzerMode = analyzerMode;
    // With useAltTime set, the frames leave the analysis alone, and it moves only when tick() is
    // called from elsewhere.
    everyFrame(this, [this] {
        if (!globalSettings().useAltTime)
            tick();
    });
    on(Event::ADDED_TO_STAGE, this, [this] { everyFrame(this, &MusicPlayer::drawWaveform); });
    StageKeyBoard::bindKey('F', {this, [this] { toggleMode(); }});
}

void MusicPlayer::changeTrackByData(std::shared_ptr<const SongData> song)
{
    // The same address again means a toggle. underway() also counts a song that is still
    // buffering, so a second request holds that back instead of loading it anew.
    if (currentSongData && currentSongData->url == song->url) {
        if (underway())
            pause();
        else
            resume();
        return;
    }
    dropSong();
    platform().mixer().stopAll();
    currentSongData = std::move(song);
    takeUp(make<SoundStreamControl>(globalSettings().musicPath + currentSongData->url, SONG));
}

void MusicPlayer::play(const std::string& url)
{
    changeTrackByData(SongData::fromURL(url));
}

void MusicPlayer::playFromBytes(std::shared_ptr<const Bytes> file)
{
    dropSong();
    takeUp(make<SoundByteControl>(std::move(file), SONG));
}

void MusicPlayer::dropSong()
{
    onUpdate_ = {};
    failedInPause_.reset();
    if (control_)
        control_->stop();
}

void MusicPlayer::takeUp(std::shared_ptr<SoundControl> control)
{
    control_ = std::move(control);
    paused_ = false;
    relay(*control_, SoundEvent::END);
    control_->on(SoundEvent::FAILED, this, &MusicPlayer::onFailed);
    // onUpdate_ is looked up at each event, so a listener set after the song was taken up is still
    // reached.
    control_->on(SoundEvent::PROGRESS, this, [this](const SoundEvent& event) { onUpdate_(event); });
    emit(SoundEvent::START, control_);
}

void MusicPlayer::onFailed(const SoundEvent& event)
{
    // This must come before the failure is stored, because dropSong() clears failedInPause_.
    dropSong();
    control_.reset();
    if (paused_) {
        failedInPause_.emplace(event);
        return;
    }
    currentSongData.reset();
    dispatchEvent(event);
}

double MusicPlayer::getProgress() const
{
    const double duration = control_ ? control_->duration() : 0;
    return duration > 0 ? std::min(control_->position() / duration, 1.0) : 0;
}

void MusicPlayer::pause()
{
    if (!control_)
        return;
    // A song that has ended keeps its channel, whose end would become the place to go on from.
    if (underway()) {
        control_->pause();
        paused_ = true;
    }
    emit(SoundEvent::PAUSE, control_);
}

void MusicPlayer::resume()
{
    paused_ = false;
    if (auto failure = std::exchange(failedInPause_, std::nullopt)) {
        // Cleared before the event goes out, so that a listener which asks for the same song gets
        // a fresh load and not a toggle.
        currentSongData.reset();
        dispatchEvent(*failure);
        return;
    }
    if (!control_)
        return;
    control_->resume();
    emit(SoundEvent::START, control_);
}

void MusicPlayer::tick()
{
    sampleBytes_ = Bytes();
    analyse(control_.get());
}

void MusicPlayer::drawWaveform()
{
    if (!control_ || !stage())
        return;
    const double middle = stage()->stageWidth() / 2;
    const double spacing = stage()->stageHeight() / TOTAL_SAMPLES;
    std::vector<Point> points;
    // On a stage 800 wide and 640 high, the third band at 0.5 lands at x = 400 + 0.5 * 400 = 600
    // and y = 2 * 10 = 20.
    for (const double band : sampleVector())
        points.push_back({middle + band * middle, static_cast<double>(points.size()) * spacing});
    waveform_->graphics().clear().strokeLine(std::move(points), WAVEFORM_THICKNESS, WAVEFORM_COLOUR);
}

} // namespace glimmora
