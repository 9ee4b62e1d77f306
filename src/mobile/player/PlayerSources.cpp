/*
 * Fills the track list from the phone's own files or from the streaming service, and runs the
 * searches on the latter. Choosing the service leads from the alert through the token to the
 * popular list, and each step keeps its pending answer in awaited_, so that a later step or
 * dropAwaited() ends it. A failure in that chain returns to the chooser, whereas a failed search
 * leaves the list on the screen. The file picker's answer is not held in awaited_, so
 * onPickerClosed() checks addID_ instead.
 */
#include "audio/picker/AudioFileLoader.h"
#include "engine/assets/GenericPreloader.h"
#include "foundation/config/GlobalSettings.h"
#include "foundation/content/Content.h"
#include "mobile/player/Player.h"
#include "mobile/player/chooser/PlayerSelectorAndroid.h"
#include "mobile/player/list/PlayerUI.h"
#include "platform/Dialogs.h"
#include "runtime/core/Run.h"

namespace glimmora {
namespace {

// The index of the second button in chooseStreaming()'s alert, counted from 0.
constexpr int ALERT_OK = 1;

} // namespace

void Player::setStreaming(bool streaming)
{
    // An answer or a delayed search meant for the old source would otherwise fill the list of the
    // new one.
    dropAwaited();
    addID_ = streaming;
    playerUi_->setIsSoundcloud(streaming);
}

void Player::dropAwaited()
{
    // A search passes through both members: it waits here for SEARCH_DELAY, and then its request
    // is held in awaited_.
    waitingSearch_.cancel();
    awaited_.reset();
}

void Player::chooseOwnFiles()
{
    setStreaming(false);
    showSpinner();
    // A phone's picker sends the application to the background, which must not end it.
    globalSettings().exitable = false;
    AudioFileLoader::find({this, &Player::onPickerClosed}, {this, &Player::onPickerClosed});
}

void Player::onPickerClosed()
{
    // Stands before the early return, so that the flag is restored whichever source is chosen by
    // now.
    globalSettings().exitable = true;
    if (addID_)
        return; // the streaming service has been chosen meanwhile

    TrackEntries tracks;
    for (const AudioFileData& song : AudioFileLoader::songs())
        tracks.push_back({.title = song.title(),
                          .user = {song.artist()},
                          .duration = static_cast<double>(song.duration()),
                          .stream_url = song.url()});
    if (tracks.empty())
        return preloaderAnim_->animateOut();
    dropAwaited(); // the service's alert may have been opened while the files were being read
    init(tracks);
}

void Player::chooseStreaming()
{
    selector_->stopOnUpdate();
    if (!client_.isAvailable())
        return tell("failures/nostreaming");
    if (inited_) {
        setStreaming(true);
        return init(lastMusicObject_);
    }

    // An answer without a value is unequal to ALERT_OK, and so counts as a cancel.
    const auto onAnswer = [this](std::optional<int> answer) {
        if (answer == ALERT_OK)
            initSoundcloud();
    };
    awaited_ =
        platform().dialogs().alert({.message = Content::text("mobile/alert"),
                                    .buttons = {Content::text("mobile/alertcancel"), Content::text("mobile/alertok")}},
                                   Callback<std::optional<int>>(this, onAnswer));
}

void Player::initSoundcloud()
{
    showSpinner();
    // Has to precede requestToken(), because setStreaming() resets awaited_ and would cancel a
    // request already stored there.
    setStreaming(true);
    selector_->animateOut();

    const auto onToken = [this](bool granted) { granted ? getPopularSongOfTheWeek() : onConnectionFailed(); };
    awaited_ = client_.requestToken({this, onToken});
}

void Player::getPopularSongOfTheWeek()
{
    playerUi_->setIsPopularReq(true);
    awaited_ = client_.requestTracks({{"order", std::string(WHATS_HOT)}}, {this, &Player::onPopularList});
}

void Player::onPopularList(std::optional<TrackEntries> list)
{
    if (!list)
        return onConnectionFailed();
    // The way out of the list is to pick a track, and this one is kept for the whole run.
    if (list->empty())
        return returnToChooser("failures/notracks");
    inited_ = true;
    // Two copies, because a search replaces lastMusicObject_, while an emptied search field needs
    // the popular list again.
    popularMusicObject_ = lastMusicObject_ = std::move(*list);
    init(popularMusicObject_);
}

void Player::onConnectionFailed()
{
    returnToChooser("failures/connection");
}

void Player::returnToChooser(std::string_view messageKey)
{
    playerUi_->setIsSoundcloud(false);
    preloaderAnim_->animateOut();
    selector_->animateIn();
    tell(messageKey);
}

void Player::onSearchRequested(const MusicPlayerSearchEvent& event)
{
    // Typing "a" and then "b" within 0.3 seconds therefore sends one search, for "ab".
    dropAwaited();
    if (event.searchRequest.empty()) {
        playerUi_->setIsPopularReq(true);
        showList(popularMusicObject_);
    } else {
        waitingSearch_.schedule(SEARCH_DELAY, this, [this, text = event.searchRequest] { search(text); });
    }
}

void Player::search(const std::string& text)
{
    awaited_ = client_.requestTracks({{"q", text}}, {this, &Player::onSearchResults});
}

void Player::onSearchResults(std::optional<TrackEntries> list)
{
    if (!list)
        return tell("failures/search");

    // Only now, for a search that fails leaves the popular list on the screen, label and all.
    playerUi_->setIsPopularReq(false);
    lastMusicObject_ = std::move(*list);
    // Unlike a failed search, an empty result does replace the list, and the message below
    // explains the bare screen.
    showList(lastMusicObject_);
    if (lastMusicObject_.empty())
        tell("failures/notracks");
}

} // namespace glimmora
