#include "capture/sharing/ShareButtons.h"

#include "foundation/tracking/TrackingController.h"

namespace glimmora {

namespace {

constexpr double BAR_LINGERS = 0.55;

} // namespace

template <class Icon>
std::shared_ptr<TextIconButton> ShareButtons::addChoice(std::string_view textPath, NavigationEvent::Type event,
                                                        const char* pageView)
{
    auto button = row_->addButton<Icon>(textPath);
    button->on(MouseEvent::CLICK, this, [this, event, pageView] {
        if (pageView)
            TrackingController::trackWeb(pageView);
        emit(event);
    });
    return button;
}

ShareButtons::ShareButtons()
{
    save_ = addChoice<IconButtonDownArrow>("sharemodule/desktop", NavigationEvent::SAVE_TO_DESKTOP,
                                           TrackingActions::SAVE_TO_DESKTOP);
    addChoice<IconButtonRightArrow>("sharemodule/shareupload", NavigationEvent::UPLOAD_SHARE,
                                    TrackingActions::UPLOAD_SHARE);
    addChoice<IconButtonFacebook>("sharemodule/facebookupload", NavigationEvent::UPLOAD_TO_FACEBOOK,
                                  TrackingActions::UPLOAD_TO_FACEBOOK);
    cancel_ = addChoice<IconButtonRestart>("sharemodule/cancel", NavigationEvent::TRY_AGAIN);
    enclose(row_->width(), row_->height());
}

void ShareButtons::animateIn(double delay)
{
    showBox(delay);
    row_->animateIn(delay);
}

void ShareButtons::animateOut(double delay)
{
    row_->animateOut(delay);
    hideBox(delay + BAR_LINGERS);
}

void ShareButtons::updateHighlightColour(Rgb colour)
{
    save_->updateHighlightColour(colour);
    cancel_->updateHighlightColour(colour);
}

} // namespace glimmora
