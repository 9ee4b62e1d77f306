#include "capture/sharing/FailureToast.h"

#include "capture/common/Pointer.h"
#include "foundation/events/ContentEvent.h"
#include "toolkit/transitions/Confirmation.h"

namespace glimmora {

namespace {

constexpr double READING_TIME = 5;

} // namespace

FailureToast::FailureToast()
{
    takePointer(*this, false);
}

void FailureToast::show(const std::string& message, double delay)
{
    removeChildren();
    toast_ = add<Confirmation>(message);
    toast_->setPosition(-roundHalfUp(toast_->width() / 2), -toast_->height());
    toast_->animateIn(delay);
    timeUp_.schedule(delay + READING_TIME, this, &FailureToast::hide);
}

void FailureToast::hide()
{
    timeUp_.cancel();
    if (const auto toast = std::exchange(toast_, nullptr)) {
        toast->once(ContentEvent::ANIMATED_OUT, this, &Sprite::removeChildren);
        toast->animateOut();
    }
}

} // namespace glimmora
