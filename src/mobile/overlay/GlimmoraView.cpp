/*
 * Places the overlay's buttons and turns each tap into an event after a short delay. Taps go
 * through actLater, which holds one pending action, so a newer tap replaces an older one. A share
 * tap also freezes the scene at once, and freezesScene_ records whether that freeze must be undone
 * if another tap comes first. The section buttons stand in the order of LIFESTYLES, which
 * updateNav relies on.
 */
#include "mobile/overlay/GlimmoraView.h"

#include "foundation/events/NavigationEvent.h"
#include "foundation/tracking/TrackingController.h"
#include "mobile/common/PhoneLayout.h"
#include "mobile/overlay/GlimmoraSectionBtn.h"
#include "mobile/overlay/OverlayButtons.h"
#include "mobile/share/FreezeScene.h"
#include "toolkit/touch/ButtonTimeOut.h"
#include "toolkit/touch/MobileIconButton.h"

namespace glimmora {

namespace {

constexpr double MENU_X = 90, SETTINGS_X = 157, SHARE_ABOVE_BOTTOM = 90;
constexpr double ROW_SPACING = 90;
constexpr int BEFORE_OTHER_LISTENERS = 100;

} // namespace

GlimmoraView::GlimmoraView()
{
    menuButton_ = add<ReturnBtn>();
    menuButton_->setPosition(MENU_X, CORNER_BUTTON.y);
    listenTo(*menuButton_, &GlimmoraView::onMenu);

    const auto settings = add<MobileIconButton>(Assets::get("_MobileVisuSettings"));
    settings->setPosition(SETTINGS_X, CORNER_BUTTON.y);
    settings->animateIn();
    listenTo(*settings, &GlimmoraView::onSettings);

    shareButton_ = add<ShareBtn>();
    listenTo(*shareButton_, &GlimmoraView::onShare);

    row_ = add<Sprite>();
    for (const Lifestyle& lifestyle : LIFESTYLES) {
        sectionButtons_.push_back(row_->add<GlimmoraSectionBtn>(lifestyle.colour, lifestyle.key == ARVELLO));
        listenTo(*sectionButtons_.back(), [this, key = lifestyle.key](MouseEvent& tap) { onLifestyle(tap, key); });
    }
}

template <class Handler>
void GlimmoraView::listenTo(Sprite& button, Handler onTap)
{
    button.on(MouseEvent::CLICK, this, std::move(onTap));
    // A finger on a button must not steer the camera.
    const auto keepFromStage = [](MouseEvent& move) { move.stopImmediatePropagation(); };
    // The high priority puts this ahead of the button's other listeners, which then do not hear
    // the move either.
    button.on(MouseEvent::MOUSE_MOVE, this, keepFromStage, BEFORE_OTHER_LISTENERS);
}

void GlimmoraView::updateNav(std::string_view key)
{
    for (std::size_t index = 0; index < sectionButtons_.size(); ++index)
        LIFESTYLES[index].key == key ? sectionButtons_[index]->toggleOn() : sectionButtons_[index]->toggleOff();
}

void GlimmoraView::resize(int width, int height)
{
    // The spacing shrinks on a stage narrower than the design and never grows: at half the design
    // width it is 45, at double still 90.
    const double spacing = ROW_SPACING * std::min(1.0, width / DESIGN_WIDTH);
    double x = 0;
    for (const auto& button : sectionButtons_)
        button->setX(std::exchange(x, x + spacing));
    // The row's width follows from the buttons' places, so they must be set before it is centred.
    row_->setPosition((width - row_->width()) / 2, height - GlimmoraSectionBtn::HEIGHT);
    shareButton_->setPosition(CORNER_BUTTON.x, height - SHARE_ABOVE_BOTTOM);
}

void GlimmoraView::actLater(std::function<void()> action)
{
    // The action about to be replaced may be that of a share tap. It will not run now, so its
    // freeze is lifted here.
    if (std::exchange(freezesScene_, false))
        freezeScene(false);
    action_.schedule(ButtonTimeOut::DELAY, this, std::move(action));
}

void GlimmoraView::onMenu()
{
    actLater([this] { emit(SHOW_MENU); });
}

void GlimmoraView::onSettings(MouseEvent& tap)
{
    tap.stopImmediatePropagation();
    actLater([this] { emit(NavigationEvent::MOBILE_SHOW_SLIDER_MODULE); });
    TrackingController::trackMobile(TrackingActions::SHOW_CUSTOM_SLIDERS);
}

void GlimmoraView::onShare(MouseEvent& tap)
{
    tap.stopImmediatePropagation();
    actLater([this] {
        freezesScene_ = false;
        emit(SHOW_SHARE_PANEL);
    });
    // Set after actLater, which would otherwise take this for an older tap's freeze and lift it.
    freezesScene_ = true;
    freezeScene(true);
    TrackingController::trackMobile(TrackingActions::SHOW_SHARE_OPTIONS);
}

void GlimmoraView::onLifestyle(MouseEvent& tap, std::string_view key)
{
    tap.stopImmediatePropagation();
    actLater([this, key] { emit(NavigationEvent::SECTION_CHANGE, key); });
}

} // namespace glimmora
