// What the desktop's screen layer consists of, where it lies and which colour it has.

#include "capture/sharing/ShareModule.h"
#include "capture/snapshot/CaptureButtons.h"
#include "capture/snapshot/CaptureModule.h"
#include "desktop/gui/CaptureMenus.h"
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

/// From the top of the capture menus to that of the bottom row.
constexpr double MENU_RISE = 31;

} // namespace

// Called through `setUp`. The order of the `add` calls fixes both the depth and the moment at
// which each widget reads the highlight colour, so moving a line can change either.
void GUILayer::init()
{
    // Widgets take the highlight colour as they are built, and some keep it.
    TarvexColour::COLOUR_PIXEL_ICON_OVER = GlobalSettings::getColourFromID(activeLifeStyleIndex_);

    // From bottom to top. Only the navigation and the spinner lie above snapshot mode, which takes every click.
    sliderModule_ = add<SliderModule>();
    sliderModule_->on(NavigationEvent::FULLSCREEN, this, &GUILayer::onFullScreen);
    introAnim_ = add<IntroAnim>();
    // The two build helpers add children as well, so their place in this sequence sets the depth
    // of what they build.
    buildSeeMore();
    buildCaptureWidgets();
    trackListing_ = add<TrackListing>();
    trackListing_->on(NavigationEvent::PLAY_TRACK, this, &GUILayer::onPlayTrack);
    captureModule_ = add<CaptureModule>();
    captureModule_->on(NavigationEvent::TAKE_A_SNAPSHOT, this, &GUILayer::onTakeASnapShot);
    nav_ = add<Navigation>();
    nav_->on(NavigationEvent::SECTION_CHANGE, this, &GUILayer::onSectionChange);
    preloaderAnim = add<GenericPreloader>();

    updateHighlightColour();
    // The size and the full-screen event come from the stage, which is there only once the layer
    // has been added. `once` keeps a later return to the stage from registering the listener
    // twice.
    once(Event::ADDED_TO_STAGE, this, [this] {
        resize(stage()->stageWidth(), stage()->stageHeight());
        stage()->on(Event::FULL_SCREEN, this, &GUILayer::onFullScreenEvent);
    });
}

void GUILayer::buildSeeMore()
{
    seeMore_ = make<SeeMoreModelsButton>();
    seeMore_->on(MouseEvent::CLICK, this, &GUILayer::onSeeMoreClickHandler);
    // The button is made even when the settings keep it off the screen, since `resize` takes the
    // height of the bottom row from it.
    if (!globalSettings().removeSeeMoreModelsButton)
        addChild(seeMore_);
}

void GUILayer::buildCaptureWidgets()
{
    visuContainer_ = add<CaptureMenus>();
    // The same click also reaches the handler given to `listenToVisualize`. This listener only
    // clears the layer's own widgets away.
    visuContainer_->on(NavigationEvent::VISUALIZE, this, &GUILayer::onGlimmoraHideStuff);

    share_ = add<ShareModule>();
    // These three choices are passed up unchanged. Trying again has its own handler, because the
    // layer must also bring its earlier widgets back.
    for (const auto choice :
         {NavigationEvent::SAVE_TO_DESKTOP, NavigationEvent::UPLOAD_TO_FACEBOOK, NavigationEvent::UPLOAD_SHARE})
        share_->on(choice, this, &GUILayer::onShareClickHandler);
    share_->on(NavigationEvent::TRY_AGAIN, this, &GUILayer::onShareCancelHandler);

    captureButtons_ = add<CaptureButtons>();
    captureButtons_->on(NavigationEvent::ENABLE_SNAPSHOT_MODE, this, &GUILayer::onEnableCaptureMode);
    captureButtons_->on(NavigationEvent::RESTART, this, &GUILayer::onRestartApp);
}

// Needs the widgets that `init` builds, so it must not run before them. A subclass that builds
// others has to override it.
void GUILayer::resize(double width, double height)
{
    // Positions are rounded to whole pixels: a width of 1001 puts the centre at 501, not 500.5.
    const auto place = [](DisplayObject& widget, double x, double y) {
        widget.setPosition(roundHalfUp(x), roundHalfUp(y));
    };
    const double right = width - MARGIN;
    // The top edge of the bottom row, shared by the see-more button and the capture buttons.
    const double bottomRow = height - MARGIN - seeMore_->height();

    place(*introAnim_, width / 2, height / 2);
    place(*preloaderAnim, width / 2, height / 2);
    place(*nav_, MARGIN, MARGIN);
    place(*seeMore_, MARGIN, bottomRow);
    // Placed by the right margin itself with no width taken off, unlike the capture buttons, so
    // the menus have to extend leftwards from their origin.
    place(*visuContainer_, right, bottomRow - MENU_RISE);
    place(*captureButtons_, right - captureButtons_->width(), bottomRow);
    // A list narrower than the column starts at the column's left edge, while a wider one moves
    // left so that it still ends at the margin.
    place(*trackListing_, right - std::max(Column::WIDTH, trackListing_->width()),
          (height - trackListing_->height()) / 2);
    sliderModule_->resize(width, height);
    captureModule_->resize(width, height);
    share_->resize(width, height);
}

void GUILayer::updateHighlightColour()
{
    // Calls each widget in turn and skips null ones, so a subclass may leave some out.
    const auto recolour = [](const auto&... widgets) {
        ((widgets ? widgets->updateHighlightColour(TarvexColour::COLOUR_PIXEL_ICON_OVER) : void()), ...);
    };
    recolour(visuContainer_, seeMore_, share_, captureButtons_, preloaderAnim, trackListing_, sliderModule_);
}

} // namespace glimmora
