/*
 * Builds a label and its box in a hidden container, and fades that container rather than the
 * sprite itself. The end of a fade calls a virtual hook, and the hook emits the event, so a
 * subclass that overrides the hook without calling the base also drops the event.
 */
#include "toolkit/transitions/Confirmation.h"

#include "foundation/events/ContentEvent.h"
#include "toolkit/common/Label.h"
#include "toolkit/common/Look.h"

namespace glimmora {
namespace {

/// A grey light enough to be read over a white face.
constexpr LabelStyle TEXT{.size = 18, .colour = 0xDDDDDD};
constexpr double MARGIN = 20, TEXT_TOP = 14, BOX_HEIGHT = 50, BOX_ALPHA = 0.5;

} // namespace

Confirmation::Confirmation(const std::string& text) : container_(addHiddenContainer(*this))
{
    const auto label = container_->addChild(makeLabel(text, TEXT));
    label->setPosition(MARGIN, TEXT_TOP);
    // The box follows the measured label: a text 100 wide gets a box 140 wide.
    container_->graphics().fillRect({0, 0, label->width() + 2 * MARGIN, BOX_HEIGHT}, BLACK, BOX_ALPHA);
}

void Confirmation::animateIn(double delay)
{
    fadeIn(*container_, delay).then(this, &Confirmation::animatedIn);
}

void Confirmation::animateOut(double delay)
{
    fadeOut(*container_, delay).then(this, &Confirmation::animatedOut);
}

void Confirmation::animatedIn()
{
    emit(ContentEvent::ANIMATED_IN);
}

void Confirmation::animatedOut()
{
    emit(ContentEvent::ANIMATED_OUT);
}

} // namespace glimmora
