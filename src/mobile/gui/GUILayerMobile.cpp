/*
 * Builds the phone's screens and passes control between them. At first the intro covers
 * everything; hideIntro sends it away after a pause and creates the player beneath it, and once
 * the intro has gone the overlay appears. From then on the overlay and the menu drive the layer
 * through events, which open the menu or share panel, switch the player or change the section. The
 * fields intro_ and player_ are null for part of this time, whereas the other screens exist from
 * init on, so init has to come before any other call.
 */
#include "mobile/gui/GUILayerMobile.h"

#include "engine/assets/Assets.h"
#include "engine/assets/GenericPreloader.h"
#include "foundation/config/TarvexColour.h"
#include "foundation/content/LifeStyleState.h"
#include "foundation/tracking/TrackingController.h"
#include "mobile/common/PhoneLayout.h"
#include "mobile/intro/IntroMobile.h"
#include "mobile/menu/MenuMobile.h"
#include "mobile/overlay/GlimmoraView.h"
#include "mobile/overlay/SongCTAGeneric.h"
#include "mobile/player/Player.h"
#include "mobile/share/ShareView.h"
#include "mobile/sliders/SliderModuleMobile.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"
#include "toolkit/transitions/DisplacementEffect.h"

namespace glimmora {

namespace {

constexpr double INTRO_LINGERS = 1, OVERLAY_FADE = 0.5;
constexpr double LOGO_MARGIN = 34, SONG_BUTTON_INSET = 91;
/// As shares of the stage's height.
constexpr double SPINNER_ON_INTRO = 0.6, SPINNER_LATER = 0.5;

} // namespace

void GUILayerMobile::init()
{
    // From bottom to top.
    buildOverlay();
    buildMenu();
    buildIntro();

    logo_ = add<DisplacementEffect>(Assets::get("_MobileTarvexLogo").create());
    logo_->mouseEnabled = logo_->mouseChildren = false;

    shareView_ = add<ShareView>();
    relay(*shareView_, NavigationEvent::SAVE_TO_DESKTOP, NavigationEvent::UPLOAD_TO_FACEBOOK,
          ShareView::LOGIN_CANCELLED);

    preloaderAnim = add<GenericPreloader>();
    songCTA_ = add<SongCTAGeneric>();
    songCTA_->init({{"useLabel", false}});
    sliderModule_ = add<SliderModuleMobile>();
}

void GUILayerMobile::buildOverlay()
{
    overlay_ = add<GlimmoraView>();
    overlay_->setVisible(false);
    overlay_->on(GlimmoraView::SHOW_MENU, this, &GUILayerMobile::openMenu);
    overlay_->on(GlimmoraView::SHOW_SHARE_PANEL, this, &GUILayerMobile::openSharePanel);
    overlay_->on(NavigationEvent::SECTION_CHANGE, this, &GUILayerMobile::onSectionChange);
    overlay_->on(NavigationEvent::MOBILE_SHOW_SLIDER_MODULE, this, [this] { sliderModule_->animateIn(); });
}

void GUILayerMobile::buildMenu()
{
    menu_ = add<MenuMobile>();
    menu_->on(NavigationEvent::SECTION_CHANGE, this, &GUILayerMobile::onSectionChange);
    menu_->on(MenuMobile::SWITCH_PLAYER, this, &GUILayerMobile::onSwitchPlayer);
    relay(*menu_, NavigationEvent::MOBILE_VISUALIZE);
}

void GUILayerMobile::buildIntro()
{
    intro_ = add<IntroMobile>();
    // The menu is shown as soon as the intro reports completion, which is a separate event from
    // the end of its fade.
    intro_->on(Event::COMPLETE, this, [this] { menu_->setVisible(true); });
    intro_->on(ContentEvent::ANIMATED_IN, this, &GUILayerMobile::onAnimatedIn);
    intro_->on(ContentEvent::ANIMATED_OUT, this, &GUILayerMobile::onIntroGone);
}

void GUILayerMobile::buildPlayer()
{
    player_ = add<Player>();
    player_->setSongCTA(*songCTA_);
    // The player is made after the layer was set up, so it has to be given the present stage size
    // here and not wait for the next resize.
    player_->resize(toInt(stage()->stageWidth()), toInt(stage()->stageHeight()));
    player_->on(Event::SELECT, this, &GUILayerMobile::onTrackPicked);
    // The new player lands on top of everything, so the intro and the logo are added again to lie
    // above it. This needs intro_ to be set, which hideIntro has checked.
    addChild(intro_);
    addChild(logo_);
}

void GUILayerMobile::resize(double width, double height)
{
    const std::array<IContent*, 5> screens{intro_.get(), player_.get(), menu_.get(), shareView_.get(), overlay_.get()};
    for (IContent* screen : screens) {
        // The intro is null once it has gone, and the player is null until hideIntro builds it.
        if (screen)
            screen->resize(toInt(width), toInt(height));
    }
    sliderModule_->resize(width, height);
    logo_->setPosition(width - LOGO_MARGIN - logo_->width(), LOGO_MARGIN);
    // On a stage of 640 by 960 this is the point 549, 869.
    songCTA_->display().setPosition(width - SONG_BUTTON_INSET, height - SONG_BUTTON_INSET);
    // At a height of 960 the spinner is centred at 576 while there is an intro, and at 480
    // afterwards.
    placeSpinner(*preloaderAnim, {width / 2, height * (intro_ ? SPINNER_ON_INTRO : SPINNER_LATER)}, height);
}

void GUILayerMobile::showIntro(double delay)
{
    logo_->animateIn(delay);
    intro_->animateIn();
}

void GUILayerMobile::hideIntro(double delay)
{
    if (!intro_)
        return;
    // The extra second is added to the caller's delay, so with a delay of 0 the intro starts to
    // leave after one second.
    intro_->animateOut(IContent::DURATION, delay + INTRO_LINGERS);
    // A repeated call while the intro is still leaving keeps the player that was already built.
    if (!player_)
        buildPlayer();
}

void GUILayerMobile::onIntroGone(const ContentEvent& event)
{
    // Clearing the field is what tells resize, hideIntro and onTrackPicked that the intro is over.
    // The pointer taken out of it keeps the object alive until it has been removed.
    std::exchange(intro_, nullptr)->removeFromParent();
    overlay_->setVisible(true);
    // Passed on last, so listeners of this layer find the overlay already visible.
    dispatchEvent(event);
}

void GUILayerMobile::onTrackPicked()
{
    // A track can be picked while the intro still lingers; it is then told to leave without the
    // pause.
    if (intro_)
        intro_->animateOut();
    player_->animateOut();
}

void GUILayerMobile::onSwitchPlayer()
{
    // Needs the player, which exists only after hideIntro.
    player_->switchPlayer();
    player_->animateIn();
}

void GUILayerMobile::openMenu()
{
    menu_->animateIn();
    // The song button gives way while the menu is open, and closeMenu brings it back.
    songCTA_->animateOut();
}

void GUILayerMobile::closeMenu()
{
    menu_->animateOut();
    songCTA_->animateIn();
}

void GUILayerMobile::openSharePanel()
{
    // Adding the panel again lifts it above whatever was added since, such as the player, the
    // intro and the logo.
    addChild(shareView_)->animateIn();
}

void GUILayerMobile::showAfterCustomizing()
{
    closeMenu();
    menu_->showDiscardButton();
}

void GUILayerMobile::onSectionChange(const NavigationEvent& event)
{
    overlay_->updateNav(event.selection());
    // The change may come from the overlay as well as from the menu, so this also runs when the
    // menu is not open.
    closeMenu();
    GUILayer::onSectionChange(event);
}

void GUILayerMobile::changeActiveSection(std::string_view key)
{
    // Has to come first, because the name that is tracked is read back from LifeStyleState.
    activateLifestyle(key);
    TrackingController::trackMobile(TrackingActions::LIFE_STYLE_SELECTED + LifeStyleState::getActiveLifeStyle());
    updateHighlightColour();
}

void GUILayerMobile::updateHighlightColour()
{
    // The colour is the same for every section.
    preloaderAnim->updateHighlightColour(TarvexColour::COLOUR_PIXEL_ICON_OVER);
}

void GUILayerMobile::setHidden(bool hidden)
{
    hidden_ = hidden;
    // Only the opacity changes. Whether the overlay is visible at all is decided by buildOverlay
    // and onIntroGone, so setHidden(false) does not reveal it during the intro.
    tween(*overlay_, OVERLAY_FADE).fadeTo(hidden ? 0 : 1);
    tween(songCTA_->display(), OVERLAY_FADE).fadeTo(hidden ? 0 : 1);
}

void GUILayerMobile::setFacebookReference(std::shared_ptr<FacebookController> controller)
{
    shareView_->setFacebookReference(std::move(controller));
}

} // namespace glimmora
