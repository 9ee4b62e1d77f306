#pragma once

#include "foundation/view/ContentBase.h"
#include "mobile/player/common/MusicPlayerEvent.h"
#include "mobile/player/common/TrackEntry.h"

namespace glimmora {

class List;
class ListEnabler;
class MusicPlayerFooter;
class MusicPlayerHeader;
class PopularThisWeekLabel;

/// The track-list screen: the rows, between a header and a footer. It starts hidden. It passes on the header's
/// searches, the taps on rows and, once a row has been tapped, the footer's commands.
class PlayerUI : public ContentBase {
public:
    PlayerUI();

    /// Whether the tracks are the streaming service's, which brings the search and the logo.
    bool isSoundcloud() const { return isSoundcloud_; }
    void setIsSoundcloud(bool streaming);
    /// Whether the next list is the popular one, which brings the label.
    void setIsPopularReq(bool popular) { isPopularReq_ = popular; }
    /// Shows the tracks, from the top.
    void setMusicData(const TrackEntries& tracks);

    /// The search field is frozen during a slide or a fade.
    void setTransitioning(bool transitioning);
    void enableSearch() { setTransitioning(false); }

    /// Both mark the neighbouring row and give its address, or else give the empty text.
    std::string nextStream();
    std::string previousStream();

    /// Shows the music's progress.
    void onMusicPlayerUpdate();
    void toggleToPlay();
    void toggleToPause();
    /// Paused, and at the beginning.
    void reset();

    /// Also puts the list back at its top.
    void resize(int width, int height) override;
    /// Slides in from the right, whatever the arguments, and fades out.
    void animateIn(double duration = DURATION, double delay = 0) override;
    void animateOut(double duration = DURATION, double delay = 0) override;

private:
    void onMusicSelected(const MusicPlayerEvent& event);
    void onStep(const MusicPlayerEvent& event);

    std::shared_ptr<List> list_;
    std::shared_ptr<PopularThisWeekLabel> popularLabel_;
    std::shared_ptr<MusicPlayerFooter> footer_;
    std::shared_ptr<MusicPlayerHeader> header_;
    std::shared_ptr<ListEnabler> scroller_;
    bool isSoundcloud_ = false;
    bool isPopularReq_ = false;
    int w_ = 0;
    int h_ = 0;
};

} // namespace glimmora
