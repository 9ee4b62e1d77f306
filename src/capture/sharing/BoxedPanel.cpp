#include "capture/sharing/BoxedPanel.h"

#include "capture/common/Pointer.h"

namespace glimmora {

namespace {

constexpr double BOX_ALPHA = 0.5;
/// Lighter than other labels, for these lie over the face.
constexpr LabelStyle LABEL{.colour = 0xCCCCCC};

} // namespace

BoxedPanel::BoxedPanel() : box_(add<Shape>()), row_(add<ButtonRow>(LABEL))
{
    box_->setAutoAlpha(0);
    row_->setPosition(PADDING.x, PADDING.y);
    takePointer(*this, false);
}

void BoxedPanel::enclose(double width, double height)
{
    box_->graphics().fillRect({0, 0, roundHalfUp(width) + 2 * PADDING.x, roundHalfUp(height) + 2 * PADDING.y}, BLACK,
                              BOX_ALPHA);
}

void BoxedPanel::fadeBox(bool show, double delay, Ease ease)
{
    takePointer(*this, show);
    tween(*box_, FADE).fadeTo(show ? 1 : 0).ease(ease).delay(delay);
}

} // namespace glimmora
