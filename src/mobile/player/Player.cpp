/*
 * Switches between a chooser of music sources and a track list, and drives the shared MusicPlayer.
 * The chooser's events pick a source; init and showList then bring the list to the front, and
 * switchPlayer goes back to the chooser. A picked row, the play button and the next and previous
 * buttons start music through playStream, which remembers the stream in currentStream_. The panel
 * itself slides in from the left and back out, and hides once it is out.
 */
#include "mobile/player/Player.h"

#include "audio/MusicPlayer.h"
#include "engine/assets/GenericPreloader.h"
#include "foundation/config/GlobalSettings.h"
#include "foundation/content/Content.h"
#include "foundation/tracking/TrackingController.h"
#include "mobile/common/PhoneLayout.h"
#include "mobile/player/chooser/PlayerSelectorAndroid.h"
#include "mobile/player/common/PlayerLook.h"
#include "mobile/player/list/PlayerUI.h"
#include "runtime/tween/Tween.h"
#include "toolkit/transitions/PassingMessage.h"

#include <stdexcept>

namespace glimmora {
namespace {

/// Below the chooser's rings and above the footer, as a share of the height.
constexpr double MESSAGE_LEVEL = 0.847;

std::shared_ptr<PlayerSelectorAndroid> makeChooser()
{
    const auto& chooserClass = globalSettings().playerSelectorClass;
    // An unset class and a class of another type both give null here, and so end in the exception
    // below.
    auto chooser = std::dynamic_pointer_cast<PlayerSelectorAndroid>(chooserClass ? chooserClass() : nullptr);
    if (!chooser)
        throw std::logic_error("playerSelectorClass names no chooser");
    return chooser;
}

} // namespace

// The track list is made but not added: it joins the display in showList, when there is a list to
// show.
Player::Player()
    : selector_(addChild(makeChooser())), playerUi_(make<PlayerUI>()), preloaderAnim_(add<GenericPreloader>())
{
    globalSettings().musicPath.clear();
    preloaderAnim_->mouseEnabled = preloaderAnim_->mouseChildren = false;
    listenToChooser();
    listenToTrackList();
    selector_->animateIn();
}

void Player::listenToChooser()
{
    using Chooser = PlayerSelectorAndroid;
    selector_->on(Chooser::SOUNDCLOUD_SELECTED, this, &Player::chooseStreaming);
    selector_->on(Chooser::MY_MUSIC_SELECTED_ANDROID, this, &Player::chooseOwnFiles);
    selector_->on(Chooser::MY_MUSIC_SELECTED_IOS, this, &Player::onMediaPickerChosen);
    selector_->on(Chooser::SONG_CTA_ANDROID_NATIVE_PLAYLIST, this, [this] { animateIn(); });
    selector_->on(Chooser::SONG_CTA_IOS_ITUNES, this, &Player::onMediaPickerWanted);
}

void Player::listenToTrackList()
{
    playerUi_->on(MusicPlayerSearchEvent::SEARCH_REQUESTED, this, &Player::onSearchRequested);
    playerUi_->on(MusicPlayerEvent::MUSIC_SELECTED, this, &Player::onMusicSelected);
    playerUi_->on(MusicPlayerEvent::PLAY, this, &Player::onPlay);
    playerUi_->on(MusicPlayerEvent::NEXT, this, [this] { playStream(playerUi_->nextStream()); });
    playerUi_->on(MusicPlayerEvent::PREVIOUS, this, [this] { playStream(playerUi_->previousStream()); });

    // The music also starts and ends without the footer's play button.
    MusicPlayer::singleton->on(SoundEvent::START, playerUi_.get(), &PlayerUI::toggleToPlay);
    MusicPlayer::singleton->on(SoundEvent::END, playerUi_.get(), &PlayerUI::reset);
    MusicPlayer::singleton->on(SoundEvent::FAILED, this, &Player::onStreamFailed);
}

void Player::setSongCTA(ISongCTA& songButton)
{
    selector_->setSongCTA(songButton);
}

void Player::switchPlayer()
{
    dropAwaited();
    preloaderAnim_->animateOut();
    playerUi_->setIsSoundcloud(false);
    resize(w_, h_);
    animateIn();

    playerUi_->animateOut();
    MusicPlayer::singleton->pause();
    playerUi_->reset();
    // Adding a child again moves it to the front, so the chooser comes to lie over the list as
    // that leaves.
    addChild(selector_)->animateIn();
}

void Player::init(const TrackEntries& list)
{
    showList(list);
    playerUi_->animateIn();
    selector_->animateOut();
    preloaderAnim_->animateOut();
}

void Player::showList(const TrackEntries& list)
{
    addChild(playerUi_)->setMusicData(list);
}

void Player::showSpinner()
{
    // The list may have been added later than the spinner, so the spinner is added again to lie on
    // top.
    addChild(preloaderAnim_)->animateIn();
}

void Player::tell(std::string_view messageKey)
{
    showPassingMessage(Content::text(messageKey), MESSAGE_LEVEL);
}

void Player::resize(int width, int height)
{
    w_ = width;
    h_ = height;
    playerUi_->resize(width, height);
    selector_->resize(width, height);
    graphics().clear().fillRect({0, 0, static_cast<double>(width), static_cast<double>(height)}, BLACK);

    placeSpinner(*preloaderAnim_, {width / 2.0, height / 2.0}, height);
}

void Player::animateIn(double, double)
{
    // The screen may have been turned while the panel was out.
    if (!visible())
        setX(-w_);
    setVisible(true);
    // The search is enabled when the slide has ended, not before. Overwriting drops a slide out
    // and its last step, which would hide the panel.
    tween(*this, PLAYER_SLIDE).x(0).overwrite(Overwrite::All).then(this, [this] {
        if (playerUi_->isSoundcloud())
            playerUi_->enableSearch();
    });
}

void Player::animateOut(double, double)
{
    if (contains(*playerUi_))
        playerUi_->setTransitioning(true);
    tween(*this, PLAYER_SLIDE).x(-w_).overwrite(Overwrite::All).then(this, [this] { setVisible(false); });
}

void Player::onMediaPickerChosen()
{
    dropAwaited();
    playerUi_->setIsSoundcloud(false);
    MusicPlayer::singleton->pause();
    animateOut();
}

void Player::onMediaPickerWanted()
{
    TrackingController::trackMobile(std::string(TrackingActions::SHOW_MEDIA_PICKER));
    if (playerUi_->isSoundcloud())
        animateIn();
    else
        selector_->showMediaPicker();
}

void Player::onMusicSelected(const MusicPlayerEvent& event)
{
    // The panel leaves all the same: a tap on a row is the only way out of the list.
    if (event.stream_url.empty())
        tell("failures/track");
    // For an empty address this does nothing, and music that is already playing goes on.
    playStream(event.stream_url);
    emit(Event::SELECT);
}

void Player::onPlay()
{
    MusicPlayer& music = *MusicPlayer::singleton;
    if (music.underway()) {
        music.pause();
        playerUi_->toggleToPause();
    } else {
        // Resumes the stream that was paused, starts it afresh if its song is gone, and does
        // nothing while no stream has been played.
        playStream(currentStream_);
    }
}

void Player::onStreamFailed()
{
    playerUi_->reset();
    tell("failures/track");
}

void Player::playStream(const std::string& stream)
{
    if (stream.empty())
        return;

    MusicPlayer& music = *MusicPlayer::singleton;
    // The same stream with its song still loaded goes on where it was paused. After stream A, a
    // call with A resumes it and a call with B plays B instead.
    if (stream == currentStream_ && music.currentSongData)
        music.resume();
    else
        music.play(addID_ ? client_.streamAddress(stream) : stream);
    // The stream is kept as it was passed in, not as the client's address, so that the comparison
    // above works on the next call.
    currentStream_ = stream;
    music.onUpdate({playerUi_.get(), &PlayerUI::onMusicPlayerUpdate});
}

} // namespace glimmora
