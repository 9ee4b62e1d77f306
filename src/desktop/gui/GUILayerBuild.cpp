// What the desktop's screen layer consists of, where it lies and which colour it has.

#include "desktop/gui/GUILayer.h"
#include "desktop/intro/IntroAnim.h"
#include "desktop/navigation/Column.h"
#include "desktop/navigation/Navigation.h"
#include "desktop/sliders/SliderModule.h"
#include "desktop/songs/TrackListing.h"
#include "engine/assets/GenericPreloader.h"
#include "foundation/config/GlobalSettings.h"
#include "foundation/config/TarvexColour.h"
#include "runtime/display/Stage.h"
#include "toolkit/buttons/TextIconButtons.h"

namespace glimmora {

namespace {

using Column::MARGIN;

} // namespace

void GUILayer::init()
{
    // Widgets take the highlight colour as they are built, and some keep it.
    TarvexColour::COLOUR_PIXEL_ICON_OVER = GlobalSettings::getColourFromID(activeLifeStyleIndex_);

    // From bottom to top. Only the navigation and the spinner lie above snapshot mode, which takes every click.
    sliderModule_ = add<SliderModule>();
    sliderModule_->on(NavigationEvent::FULLSCREEN, this, &GUILayer::onFullScreen);
    introAnim_ = add<IntroAnim>();
    buildSeeMore();
    trackListing_ = add<TrackListing>();
    trackListing_->on(NavigationEvent::PLAY_TRACK, this, &GUILayer::onPlayTrack);
    nav_ = add<Navigation>();
    nav_->on(NavigationEvent::SECTION_CHANGE, this, &GUILayer::onSectionChange);
    preloaderAnim = add<GenericPreloader>();

    updateHighlightColour();
    once(Event::ADDED_TO_STAGE, this, [this] {
        resize(stage()->stageWidth(), stage()->stageHeight());
        stage()->on(Event::FULL_SCREEN, this, &GUILayer::onFullScreenEvent);
    });
}

void GUILayer::buildSeeMore()
{
    seeMore_ = make<SeeMoreModelsButton>();
    seeMore_->on(MouseEvent::CLICK, this, &GUILayer::onSeeMoreClickHandler);
    if (!globalSettings().removeSeeMoreModelsButton)
        addChild(seeMore_);
}

void GUILayer::resize(double width, double height)
{
    const auto place = [](DisplayObject& widget, double x, double y) {
        widget.setPosition(roundHalfUp(x), roundHalfUp(y));
    };
    const double right = width - MARGIN;
    const double bottomRow = height - MARGIN - seeMore_->height();

    place(*introAnim_, width / 2, height / 2);
    place(*preloaderAnim, width / 2, height / 2);
    place(*nav_, MARGIN, MARGIN);
    place(*seeMore_, MARGIN, bottomRow);
    place(*trackListing_, right - std::max(Column::WIDTH, trackListing_->width()),
          (height - trackListing_->height()) / 2);
    sliderModule_->resize(width, height);
}

void GUILayer::updateHighlightColour()
{
    const auto recolour = [](const auto&... widgets) {
        ((widgets ? widgets->updateHighlightColour(TarvexColour::COLOUR_PIXEL_ICON_OVER) : void()), ...);
    };
    recolour(seeMore_, preloaderAnim, trackListing_, sliderModule_);
}

} // namespace glimmora
