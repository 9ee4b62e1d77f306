#include "capture/sharing/PostToFacebook.h"

#include "foundation/events/NavigationEvent.h"
#include "foundation/tracking/TrackingController.h"

namespace glimmora {

namespace {

/// The box is there that long before the button, and stays that long after it.
constexpr double BOX_LEAD = 0.2;

} // namespace

PostToFacebook::PostToFacebook()
{
    const auto button = row_->addButton<IconButtonDownArrow>("sharemodule/posttofacebookalbum");
    button->on(MouseEvent::CLICK, this, &PostToFacebook::onClick);
    enclose(row_->width(), row_->height());
}

void PostToFacebook::animateIn(double delay)
{
    showBox(delay, linear);
    row_->animateIn(delay + BOX_LEAD);
}

void PostToFacebook::animateOut(double delay)
{
    row_->animateOut(delay);
    hideBox(delay + BOX_LEAD, linear);
}

void PostToFacebook::onClick()
{
    TrackingController::trackWeb(TrackingActions::UPLOAD_TO_FACEBOOK);
    emit(NavigationEvent::UPLOAD_TO_FACEBOOK);
}

} // namespace glimmora
