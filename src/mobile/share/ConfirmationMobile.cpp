/*
 * Shows a message by fading and scaling a container around its label, so the label itself stays as
 * it was made.
 */
#include "mobile/share/ConfirmationMobile.h"

#include "foundation/events/ContentEvent.h"
#include "mobile/common/TextShadow.h"
#include "toolkit/common/Fade.h"
#include "toolkit/common/Label.h"
#include "toolkit/common/Look.h"

namespace glimmora {

namespace {

constexpr LabelStyle MESSAGE_STYLE{.size = 47, .colour = WHITE};
constexpr double MESSAGE_MARGIN = 20;

} // namespace

ConfirmationMobile::ConfirmationMobile(const std::string& text) : container_(addHiddenContainer(*this))
{
    container_->addChild(makeLabel(text, MESSAGE_STYLE))->setGlow(TEXT_SHADOW);
    // The message takes no taps, so whatever lies under it can still be used.
    mouseEnabled = mouseChildren = false;
}

void ConfirmationMobile::animateIn(double delay)
{
    fadeIn(*container_, delay).overwrite(Overwrite::All).then(this, [this] { emit(ContentEvent::ANIMATED_IN); });
}

void ConfirmationMobile::animateOut(double delay)
{
    fadeOut(*container_, delay).overwrite(Overwrite::All).then(this, [this] { emit(ContentEvent::ANIMATED_OUT); });
}

void ConfirmationMobile::resize(int width, int height)
{
    // For a stage 640 wide and a text of 800, the scale is 600 / 800 = 0.75. Scaling comes first,
    // since centring depends on the final size.
    container_->setScale(std::min(1.0, (width - 2 * MESSAGE_MARGIN) / container_->localBounds().width));
    centreIn(*container_, width, height);
}

} // namespace glimmora
