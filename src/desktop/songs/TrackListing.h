#pragma once

#include "desktop/songs/TrackVO.h"
#include "runtime/display/Sprite.h"
#include "runtime/tween/DelayedCall.h"

#include <set>

namespace glimmora {

class MusicPlayer;
class TrackButton;

/// The active lifestyle's songs. It mirrors the music player, and sends NavigationEvent::PLAY_TRACK for the entry that
/// is clicked and for the one after a song that has ended or failed. Every show, hide and clear reports its end by a
/// ContentEvent.
///
/// A song that has failed is passed over until the list is cleared or the song is clicked; once every song has failed,
/// the music stays stopped.
///
/// While entries are leaving, new songs and a show wait for them.
class TrackListing : public Sprite {
public:
    TrackListing();

    void addTrack(const TrackVO& record);
    /// Also drops the songs that were waiting.
    void clearAllTracks(double delay = 0);

    void animateIn(double delay = 0);
    /// Also calls off the shows that were waiting.
    void animateOut(double delay = 0);
    void updateHighlightColour(Rgb colour);

    /// The size of the largest single entry.
    double width() const override;
    double height() const override;

private:
    using Step = void (TrackListing::*)();

    double largest(double (TrackButton::*measure)() const) const;
    /// The seconds from the start of the first entry's fade to the end of the last one's.
    double transitionTime() const;
    void show();
    void shown();
    void leave(double delay, Step atTheEnd);
    void cleared();
    void left();
    bool isCurrent(const TrackButton& entry) const;
    void update();
    void playNext();
    void skipFailed();
    void playAfter(const std::string& url);

    MusicPlayer& player_;
    std::vector<std::shared_ptr<TrackButton>> entries_;
    std::vector<TrackVO> queue_;
    std::shared_ptr<Sprite> separator_;
    double nextY_ = 0;
    int leaving_ = 0; ///< the hides and clears that are running
    bool showDeferred_ = false;
    std::string lastAsked_; ///< the song that the player was last given
    std::set<std::string> failed_;
    /// Owns the shows that are waiting or under way, so that leaving can call them all off.
    Owner shows_;
};

} // namespace glimmora
