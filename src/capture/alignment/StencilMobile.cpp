#include "capture/alignment/StencilMobile.h"

namespace glimmora {
namespace {

constexpr double TOUCH_RADIUS = 40;

} // namespace

StencilMobile::StencilMobile(const std::shared_ptr<const Picture>& picture) : Stencil(picture, TOUCH_RADIUS)
{
    handleEyeLeft_->setVisible(false);
    handleEyeRight_->setVisible(false);
    stencilImage_->setVisible(false);
    eyeBar_->setVisible(false);
    on(MouseEvent::MOUSE_DOWN, this, &StencilMobile::placeDot);
}

void StencilMobile::placeDot(MouseEvent& press)
{
    if (!handleEyeLeft_->visible()) {
        handleEyeLeft_->setVisible(true);
        handleEyeLeft_->startDrag(press);
        return;
    }

    off(MouseEvent::MOUSE_DOWN, this);
    handleEyeRight_->setVisible(true);
    stencilImage_->setVisible(true);
    eyeBar_->setVisible(true);

    // The left dot is the one further left, whichever eye was tapped first. The finger holds the dot that is under it.
    const Point first = handleEyeLeft_->position();
    if (globalToLocal(press.stagePosition).x < first.x) {
        handleEyeRight_->setPosition(first.x, first.y);
        handleEyeLeft_->startDrag(press);
    } else {
        handleEyeRight_->startDrag(press);
    }
}

} // namespace glimmora
