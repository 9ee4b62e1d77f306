/*
 * Joins the rows, the header and the footer into one screen: calls go down to them, and their
 * events are sent on from here. Layout is kept in resize, which also rebuilds the drag handling,
 * so a change of mode or of tracks finishes its layout there. Slides and fades freeze the search
 * field first and release it when the tween ends.
 */
#include "mobile/player/list/PlayerUI.h"

#include "audio/MusicPlayer.h"
#include "foundation/config/GlobalSettings.h"
#include "mobile/player/common/PlayerLook.h"
#include "mobile/player/frame/MusicPlayerFooter.h"
#include "mobile/player/frame/MusicPlayerHeader.h"
#include "mobile/player/frame/PopularThisWeekLabel.h"
#include "mobile/player/list/List.h"
#include "mobile/player/list/ListEnabler.h"
#include "runtime/tween/Tween.h"

namespace glimmora {

// The list is added first, so that rows dragged out of their band pass beneath the footer and the
// header. The popular label is only made here, and setMusicData adds it when it is wanted.
PlayerUI::PlayerUI()
    : list_(add<List>()), popularLabel_(make<PopularThisWeekLabel>()), footer_(add<MusicPlayerFooter>()),
      header_(add<MusicPlayerHeader>())
{
    globalSettings().musicPath.clear();
    setVisible(false);
    relay(*header_, MusicPlayerSearchEvent::SEARCH_REQUESTED);
    list_->on(MusicPlayerEvent::MUSIC_SELECTED, this, &PlayerUI::onMusicSelected);
}

void PlayerUI::setIsSoundcloud(bool streaming)
{
    isSoundcloud_ = streaming;
    if (streaming) {
        header_->addSearch();
        footer_->showSoundcloudLogo();
    } else {
        isPopularReq_ = false;
        popularLabel_->removeFromParent();
        header_->removeSearch();
        footer_->hideSoundcloudLogo();
    }
    resize(w_, h_);
}

void PlayerUI::setMusicData(const TrackEntries& tracks)
{
    if (isPopularReq_)
        addChild(popularLabel_);
    else
        popularLabel_->removeFromParent();
    list_->displayData(tracks);
    // The new rows need a width, and their total height decides whether the list can be dragged.
    // Titles start afterwards, because each marquee measures the mask that this call draws.
    resize(w_, h_);
    list_->enable();
}

void PlayerUI::setTransitioning(bool transitioning)
{
    if (transitioning)
        header_->setSearchForAnimation();
    else
        header_->setSearchForFunction();
}

std::string PlayerUI::nextStream()
{
    return list_->nextStream();
}

std::string PlayerUI::previousStream()
{
    return list_->previousStream();
}

void PlayerUI::onMusicPlayerUpdate()
{
    footer_->setPercentage(MusicPlayer::singleton->getProgress());
}

void PlayerUI::toggleToPlay()
{
    footer_->toggleToPlay();
}

void PlayerUI::toggleToPause()
{
    footer_->toggleToPause();
}

void PlayerUI::reset()
{
    footer_->toggleToPause();
    footer_->setPercentage(0);
}

void PlayerUI::resize(int width, int height)
{
    w_ = width;
    h_ = height;
    popularLabel_->resize(width, height);
    popularLabel_->setY(header_->height());
    list_->resize(width, height);
    footer_->setY(height - footer_->height());
    footer_->resize(width, height);
    header_->resize(width, height);

    // A popular list begins 70 lower, and its band is shorter by as much.
    const double top = header_->height() + (isPopularReq_ ? popularLabel_->height() : 0);
    // The old handler is detached before the list moves, so that its timer cannot pull the list
    // back towards an earlier target. The new one measures the list as it is built, and so comes
    // after the rows are in place.
    if (scroller_)
        scroller_->destroy();
    list_->setY(top);
    scroller_ = make<ListEnabler>(*list_, toInt(footer_->y() - top), toInt(top));
}

void PlayerUI::animateIn(double, double)
{
    // Moved beyond the right edge before it is shown, or it would appear in its final place first.
    setX(w_);
    setAutoAlpha(1);
    setTransitioning(true);
    list_->enable();
    tween(*this, PLAYER_SLIDE).x(0).overwrite(Overwrite::All).then(this, &PlayerUI::enableSearch);
}

void PlayerUI::animateOut(double duration, double)
{
    list_->disable();
    setTransitioning(true);
    tween(*this, duration).fadeTo(0).overwrite(Overwrite::All).then(this, &PlayerUI::enableSearch);
}

void PlayerUI::onMusicSelected(const MusicPlayerEvent& event)
{
    dispatchEvent(event);
    // A row without an address is still reported and sets the progress to 0, but does not switch
    // the footer to playing.
    if (!event.stream_url.empty())
        footer_->toggleToPlay();
    footer_->setPercentage(0);

    relay(*footer_, MusicPlayerEvent::PLAY);
    footer_->on(MusicPlayerEvent::NEXT, this, &PlayerUI::onStep);
    footer_->on(MusicPlayerEvent::PREVIOUS, this, &PlayerUI::onStep);
}

void PlayerUI::onStep(const MusicPlayerEvent& event)
{
    dispatchEvent(event);
    footer_->setPercentage(0);
}

} // namespace glimmora
