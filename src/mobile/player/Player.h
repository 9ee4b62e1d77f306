#pragma once

#include "foundation/view/ContentBase.h"
#include "mobile/player/common/TrackEntry.h"
#include "mobile/player/streaming/StreamingClient.h"
#include "runtime/tween/DelayedCall.h"

#include <optional>

namespace glimmora {

class GenericPreloader;
class ISongCTA;
class MusicPlayerEvent;
class MusicPlayerSearchEvent;
class PlayerSelectorAndroid;
class PlayerUI;

/// The phone's full-screen panel in which the user chooses a source of music and then a track of it.
/// It starts shown, with the chooser of GlobalSettings::playerSelectorClass, and needs the MusicPlayer.
/// It sends Event::SELECT after a tap on a row, whether or not its track can be played.
class Player : public ContentBase {
public:
    /// The order of the streaming service's popular list.
    static constexpr std::string_view WHATS_HOT = "hotness";
    /// The seconds without typing after which a search is sent.
    static constexpr double SEARCH_DELAY = 0.3;

    Player();

    /// From now on a click on the song button slides the panel in.
    void setSongCTA(ISongCTA& songButton);
    /// Pauses the music and slides in with the chooser.
    void switchPlayer();

    using ContentBase::init;
    /// Slides the track list in over the chooser.
    void init(const TrackEntries& list);

    void resize(int width, int height) override;
    /// The panel leaves to the left and comes back from there, whatever the arguments.
    void animateIn(double duration = DURATION, double delay = 0) override;
    void animateOut(double duration = DURATION, double delay = 0) override;

private:
    void showList(const TrackEntries& list);
    void showSpinner();
    static void tell(std::string_view messageKey);

    void listenToChooser();
    void listenToTrackList();
    void onMediaPickerChosen();
    void onMediaPickerWanted();

    void onMusicSelected(const MusicPlayerEvent& event);
    void onPlay();
    void onStreamFailed();
    /// Resumes the current track, unless it has failed to load; starts any other.
    void playStream(const std::string& stream);

    // Where the tracks come from, in PlayerSources.cpp.
    void setStreaming(bool streaming);
    void dropAwaited();
    void chooseOwnFiles();
    void onPickerClosed();
    void chooseStreaming();
    void initSoundcloud();
    void getPopularSongOfTheWeek();
    void onPopularList(std::optional<TrackEntries> list);
    void onConnectionFailed();
    void returnToChooser(std::string_view messageKey);
    void onSearchRequested(const MusicPlayerSearchEvent& event);
    void search(const std::string& text);
    void onSearchResults(std::optional<TrackEntries> list);

    std::shared_ptr<PlayerSelectorAndroid> selector_;
    std::shared_ptr<PlayerUI> playerUi_;
    std::shared_ptr<GenericPreloader> preloaderAnim_;
    int w_ = 0;
    int h_ = 0;

    std::string currentStream_; ///< without the client id
    bool addID_ = true;         ///< the addresses are the service's, and need the client id
    bool inited_ = false;       ///< the popular list has arrived
    TrackEntries popularMusicObject_;
    TrackEntries lastMusicObject_;

    StreamingClient client_;
    /// The one answer that is still wanted, the alert's or the service's. Whatever overtakes it ends it.
    PendingPtr awaited_;
    PendingCall waitingSearch_;
};

} // namespace glimmora
