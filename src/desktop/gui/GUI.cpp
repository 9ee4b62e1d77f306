// The GUI's set-up, the intro, the songs and the host page. GUIFace.cpp and GUISharing.cpp have the rest.

#include "desktop/gui/GUI.h"

#include "audio/MusicPlayer.h"
#include "capture/social/FacebookController.h"
#include "desktop/gui/HostPageBridge.h"
#include "engine/shell/Main.h"
#include "foundation/content/LifeStyleState.h"
#include "foundation/records/SongData.h"
#include "platform/Mixer.h"
#include "platform/Platform.h"
#include "runtime/core/FrameClock.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/DelayedCall.h"
#include "runtime/tween/Tween.h"

namespace glimmora {

namespace {

constexpr double CURTAIN_FADE = 1;
constexpr double FIRST_LIST_DELAY = 4, LIST_DELAY = 3;

} // namespace

// Only stores the factory and waits. The layer is made once the GUI is on the stage, because the
// set-up reads the stage's size.
GUI::GUI(Factory<GUILayer> layerClass) : Singleton(this), GUILayerClass_(std::move(layerClass))
{
    once(Event::ADDED_TO_STAGE, this, [this] {
        stage()->on(Event::RESIZE, this, &GUI::followStage);
        // Has to run before init(), which hands the Facebook controller made here to the layer.
        setupExternal();
        init();
    });
}

void GUI::setupExternal()
{
    fb_ = make<FacebookController>();
    // Without a host page the bridge stays null, and onSeeMoreModels() then does nothing.
    if (HostPage* page = platform().hostPage()) {
        page_ = make<HostPageBridge>(*page, HostPageBridge::Handlers{.onEnable = {this, &GUI::onEnabled},
                                                                     .onDisable = {this, &GUI::onDisabled},
                                                                     .onSwitch = {this, &GUI::switchLifestyle}});
        everyFrame(this, &GUI::stayDisabled);
    }
}

void GUI::onEnabled()
{
    setDisabled(false);
    // Resumes only what pauseMusic() found underway, so a song that was already silent when the
    // page disabled the GUI stays silent.
    if (wasPlaying_)
        MusicPlayer::singleton->resume();
}

void GUI::onDisabled()
{
    setDisabled(true);
    pauseMusic();
}

void GUI::setDisabled(bool disabled)
{
    disabled_ = disabled;
    Main::singleton->active = !disabled;
    // The intro and the screens go on, and must not be heard.
    platform().mixer().setTransform({.volume = disabled ? 0.0 : 1.0});
}

/// The shell makes itself active during the intro, and a song starts by itself once it has buffered. While the
/// visualiser is disabled, both have to wait for the page: a song that begins meanwhile is held.
void GUI::stayDisabled()
{
    if (!disabled_)
        return;
    if (!introGone_)
        Main::singleton->active = false;
    // pauseMusic() overwrites wasPlaying_, so it may only be called while a song is underway.
    // Called on every frame, it would find the song paused the second time, store false, and
    // onEnabled() would no longer resume it.
    if (MusicPlayer::singleton->underway())
        pauseMusic();
}

void GUI::init()
{
    guiLayer_ = GUILayerClass_();
    guiLayer_->setFacebookReference(fb_);
    guiLayer_->on(NavigationEvent::SECTION_CHANGE, this, &GUI::onSectionChange);
    guiLayer_->on(NavigationEvent::SEE_MORE_MODELS, this, &GUI::onSeeMoreModels);
    guiLayer_->on(NavigationEvent::PLAY_TRACK, this, &GUI::onPlayTrack);
    guiLayer_->on(NavigationEvent::MOBILE_VISUALIZE, this, &GUI::onGlimmora);
    guiLayer_->listenToVisualize({this, &GUI::onGlimmora});
    guiLayer_->on(NavigationEvent::RESTART, this, &GUI::onRestart);
    guiLayer_->on(NavigationEvent::SAVE_TO_DESKTOP, this, &GUI::onSaveToDesktop);
    guiLayer_->on(NavigationEvent::UPLOAD_TO_FACEBOOK, this, &GUI::onUploadToFacebook);
    guiLayer_->on(NavigationEvent::UPLOAD_SHARE, this, &GUI::onUploadShare);
    guiLayer_->on(NavigationEvent::TRY_AGAIN, this, &GUI::onRetryTakeASnapShot);

    // Added only after its listeners are on, so that nothing it sends while being added is missed.
    addChild(guiLayer_);
    // Added after the layer, so a capture view is drawn above the rest of the GUI.
    captureUIContainer_ = add<CaptureContainer>();
    // RESIZE reports only later changes, so the size the stage already has is applied here, once
    // the layer and the container exist.
    followStage();
    songDatasByLifestyle_.read();
}

void GUI::followStage()
{
    resize(stage()->stageWidth(), stage()->stageHeight());
}

void GUI::showIntro(double delay)
{
    // The layer's ANIMATED_IN is passed on as the GUI's own, for this one intro. The listener goes
    // on before showIntro(), in case the layer finishes at once.
    guiLayer_->once(ContentEvent::ANIMATED_IN, this, [this](const ContentEvent& event) { dispatchEvent(event); });
    guiLayer_->showIntro(delay);
    showSitePreloader();
}

void GUI::hideIntro(double delay)
{
    guiLayer_->once(ContentEvent::ANIMATED_OUT, this, &GUI::onIntroGone);
    guiLayer_->hideIntro(delay);
}

void GUI::onIntroGone()
{
    introGone_ = true;
    // A switch made during the intro was only stored. Each one replaces the last, so the layer
    // gets the latest key, and gets it before it animates in.
    if (!waitingLifestyle_.empty())
        guiLayer_->changeActiveSection(waitingLifestyle_);
    guiLayer_->animateIn();
    emit(NavigationEvent::BRING_IN_HEADPHONES);
}

void GUI::showCurtain(double alpha)
{
    tween(*curtain, CURTAIN_FADE).fadeTo(alpha);
}

void GUI::initialSection(int index)
{
    emit(NavigationEvent::SECTION_CHANGE, lifestyleAt(index).key);
}

void GUI::switchLifestyle(std::string_view key)
{
    // The shell hears of it even during the intro, so that the right scene is ready when the curtain lifts.
    emit(NavigationEvent::SECTION_CHANGE, key);
    // Until the intro has gone the layer is left alone, and onIntroGone() delivers the key.
    if (introGone_)
        guiLayer_->changeActiveSection(key);
    else
        waitingLifestyle_ = key;
}

void GUI::onSeeMoreModels()
{
    if (page_)
        page_->scrollToModels(LifeStyleState::activeIndex);
}

void GUI::loadSongDatasByLifestyleName(const std::string& key)
{
    loadSongDatas(songDatasByLifestyle_.find(key));
}

// Replaces the track list and starts the new list's first song. A null or empty list just clears
// the tracks.
void GUI::loadSongDatas(const SongList* songs)
{
    // Lists are compared by address, so asking for the current one again neither clears the tracks
    // nor restarts the music. A null list is remembered as well: after one, the earlier list
    // counts as new and is loaded again.
    if (std::exchange(lastSongsLoaded_, songs) == songs)
        return;
    // Comes before the check for an empty list, so that a lifestyle without songs does not keep
    // the previous one's tracks.
    clearAllTracks();
    if (!songs || songs->empty())
        return;
    for (const auto& song : *songs)
        addTrack({song->songName, song->artistName, song->url});
    // The first list with songs waits 4 seconds and later ones 3. Empty lists return above and so
    // do not use up the longer wait.
    delayedCall(std::exchange(firstTime_, false) ? FIRST_LIST_DELAY : LIST_DELAY, this, [this] { showTrackListing(); });
    // The song is changed at once, while its listing is still waiting for the delay.
    MusicPlayer::singleton->changeTrackByData(songs->front());
}

void GUI::showTrackListing(double delay)
{
    followStage();
    guiLayer_->showTrackListing(delay);
}

void GUI::onPlayTrack(const NavigationEvent& event)
{
    MusicPlayer::singleton->changeTrackByData(SongData::fromURL(event.selection()));
}

void GUI::pauseMusic()
{
    // Noted before the pause, since afterwards underway() could not tell that a song had been on.
    wasPlaying_ = MusicPlayer::singleton->underway();
    if (wasPlaying_)
        MusicPlayer::singleton->pause();
}

} // namespace glimmora
