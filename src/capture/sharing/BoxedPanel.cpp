#include "capture/sharing/BoxedPanel.h"

#include "capture/common/Pointer.h"

namespace glimmora {

namespace {

constexpr double BOX_ALPHA = 0.5;
/// These labels lie over the face, which may be white: they are lighter than others, and have a dark halo.
constexpr LabelStyle LABEL{.colour = 0xEBEBEB};
constexpr GlowFilter HALO{.colour = BLACK, .alpha = 0.9, .blurX = 8, .blurY = 8, .strength = 3};

} // namespace

BoxedPanel::BoxedPanel() : box_(add<Shape>()), row_(add<ButtonRow>(LABEL))
{
    box_->setAutoAlpha(0);
    row_->setPosition(PADDING.x, PADDING.y);
    row_->setGlow(HALO);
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
