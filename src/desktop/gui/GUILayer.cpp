// The intro and the main screen. GUILayerBuild.cpp builds the widgets, and GUILayerCapture.cpp has the other screens.

#include "desktop/gui/GUILayer.h"

#include "desktop/gui/CaptureMenus.h"
#include "desktop/intro/IntroAnim.h"
#include "desktop/navigation/Navigation.h"
#include "desktop/sliders/SliderModule.h"
#include "desktop/songs/TrackListing.h"
#include "engine/assets/GenericPreloader.h"
#include "foundation/config/GlobalSettings.h"
#include "foundation/config/TarvexColour.h"
#include "foundation/content/LifeStyleState.h"
#include "foundation/tracking/TrackingController.h"
#include "runtime/display/Stage.h"
#include "toolkit/buttons/TextIconButton.h"

namespace glimmora {

namespace {

// How long after the navigation the other widgets come in.
constexpr double PANEL_DELAY = 0.2, SEE_MORE_DELAY = 0.4, SLIDERS_DELAY = 0.8, MENU_DELAY = 1.3;

} // namespace

// The configured start section is clamped to 0..LIFESTYLE_COUNT - 1, so a setting of -1 starts at
// 0. `init` relies on this when it looks up the first colour.
GUILayer::GUILayer() : activeLifeStyleIndex_(std::clamp(globalSettings().initSection, 0, LIFESTYLE_COUNT - 1))
{
    LifeStyleState::activeIndex = activeLifeStyleIndex_;
}

void GUILayer::showIntro(double delay)
{
    introAnim_->on(ContentEvent::ANIMATED_IN, this, &GUILayer::onAnimatedIn);
    introAnim_->animateIn(delay);
}

void GUILayer::hideIntro(double delay)
{
    introAnim_->on(ContentEvent::ANIMATED_OUT, this, &GUILayer::onAnimatedOut);
    introAnim_->animateOut(delay);
}

// The flag goes up first: `changeActiveSection` and `showTrackListing` bring in nothing while it
// is false.
void GUILayer::animateIn(double delay)
{
    isScreenIn_ = true;
    resetNavUI(delay);
    if (trackListing_)
        trackListing_->animateIn(delay);
}

void GUILayer::resetNavUI(double delay)
{
    if (nav_)
        nav_->animateIn(delay);
    if (sliderModule_)
        sliderModule_->animateIn(delay + (isCustomFaceMode_ ? SLIDERS_DELAY : PANEL_DELAY));
    if (seeMore_ && !stage()->isFullScreen())
        seeMore_->animateIn(delay + SEE_MORE_DELAY);
    if (visuContainer_ && !isCustomFaceMode_)
        visuContainer_->show(activeLifeStyleIndex_, delay + MENU_DELAY);
}

// Moves nothing by itself. Set the mode before `animateIn`, because `resetNavUI` reads it to
// choose the slider delay and to decide whether the capture menu appears.
void GUILayer::setIsCustomFaceMode(bool on)
{
    isCustomFaceMode_ = on;
    if (sliderModule_)
        sliderModule_->slideControlMode = on;
}

void GUILayer::onSectionChange(const NavigationEvent& event)
{
    // Goes up before the layer changes, so a listener called here still finds the previous
    // lifestyle active.
    dispatchEvent(event);
    changeActiveSection(event.selection());
}

// The key has to be activated before the tracking, the buttons and the recolouring, which all work
// from the active lifestyle. With an unknown key those steps still run, for the lifestyle that was
// active before.
void GUILayer::changeActiveSection(std::string_view key)
{
    hideGlimmoraUI();
    activateLifestyle(key);
    TrackingController::trackWeb(TrackingActions::LIFE_STYLE_SELECTED + LifeStyleState::getActiveLifeStyle());
    if (nav_)
        nav_->updateButtons(activeLifeStyleIndex_);
    // The old menu was hidden above. A new one appears only on the main screen without a custom
    // face; otherwise `resetNavUI` picks the menu by the new index later.
    if (visuContainer_ && isScreenIn_ && !isCustomFaceMode_)
        visuContainer_->show(activeLifeStyleIndex_);
    updateHighlightColour();
}

void GUILayer::activateLifestyle(std::string_view key)
{
    if (const auto index = lifestyleIndex(key)) {
        activeLifeStyleIndex_ = *index;
        TarvexColour::setHightlightColour(key);
    }
    // Written even for an unknown key, which keeps the shared index equal to the layer's own.
    LifeStyleState::activeIndex = activeLifeStyleIndex_;
}

void GUILayer::addTrack(const TrackVO& entry)
{
    if (trackListing_)
        trackListing_->addTrack(entry);
}

void GUILayer::clearAllTracks()
{
    if (trackListing_)
        trackListing_->clearAllTracks();
}

void GUILayer::showTrackListing(double delay)
{
    // Runs even when the list is held back, so the widgets have the current colour by the time
    // they appear.
    updateHighlightColour();
    if (trackListing_ && isScreenIn_)
        trackListing_->animateIn(delay);
}

void GUILayer::hideTrackListing(double delay)
{
    if (trackListing_)
        trackListing_->animateOut(delay);
}

void GUILayer::onPlayTrack(const NavigationEvent& event)
{
    TrackingController::trackWeb(TrackingActions::SONG_SELECTED);
    dispatchEvent(event);
}

void GUILayer::showSitePreloader(double delay)
{
    preloaderAnim->animateIn(delay);
}

void GUILayer::hideSitePreloader(double delay)
{
    preloaderAnim->animateOut(delay);
}

// This spinner belongs to the navigation and is skipped without one. The site preloader is a
// separate widget in the middle of the screen.
void GUILayer::showPreloader(double delay)
{
    if (nav_)
        nav_->showPreloader(delay);
}

void GUILayer::hidePreloader(double delay)
{
    if (nav_)
        nav_->hidePreloader(delay);
}

void GUILayer::showSeeMore()
{
    if (seeMore_)
        seeMore_->animateIn();
}

void GUILayer::hideSeeMore()
{
    if (seeMore_)
        seeMore_->animateOut();
}

void GUILayer::onSeeMoreClickHandler()
{
    TrackingController::trackWeb(TrackingActions::SEE_MORE_MODELS);
    emit(NavigationEvent::SEE_MORE_MODELS);
}

void GUILayer::onFullScreen()
{
    // Read before the switch, because the tracking and the see-more button both depend on the
    // state being entered.
    const bool enter = !stage()->isFullScreen();
    TrackingController::trackWeb(enter ? TrackingActions::FULLSCREEN_ENABLE : TrackingActions::FULLSCREEN_DISABLE);
    stage()->setFullScreen(enter);
    enter ? hideSeeMore() : showSeeMore();
}

// Covers changes that do not come from the button, such as leaving full screen with Escape. After
// a button click it repeats the same choice.
void GUILayer::onFullScreenEvent()
{
    stage()->isFullScreen() ? hideSeeMore() : showSeeMore();
}

void GUILayer::hideNavigation()
{
    if (nav_)
        nav_->animateOut();
}

void GUILayer::hideSliderModule()
{
    if (sliderModule_)
        sliderModule_->animateOut();
}

void GUILayer::hideGlimmoraUI()
{
    if (visuContainer_)
        visuContainer_->hide();
}

} // namespace glimmora
