/*
 * Draws a radio button from three discs and a label, and lights it while hovered or selected.
 * Hovering and setSelected share the same two show methods, but just hovering plays the sound.
 * init must run first, since it creates the parts that they restyle.
 */
#include "toolkit/buttons/SimpleRadioButton.h"

#include "toolkit/common/InterfaceSound.h"
#include "toolkit/common/Look.h"

namespace glimmora {
namespace {

constexpr double OUTER_RADIUS = 8, MIDDLE_RADIUS = 5, DOT_RADIUS = 3, LABEL_X = 22;
constexpr Rgb LIT_RING = 0x949494, LIT_MIDDLE = 0x525252;

} // namespace

void SimpleRadioButton::setSelected(bool selected)
{
    // Set before the look changes: showOutState returns early while the flag is true, so clearing
    // it first lets the button go dark.
    selected_ = selected;
    selected ? showOverState() : showOutState();
}

void SimpleRadioButton::animateIn(double delay)
{
    fadeIn(*container_, delay);
}

void SimpleRadioButton::animateOut(double delay)
{
    fadeOut(*container_, delay + FADE);
}

void SimpleRadioButton::showOverState()
{
    glowIn(*container_);
    restyle(*outerCircle_).tint(LIT_RING);
    restyle(*middleCircle_).tint(LIT_MIDDLE);
    fadeIn(*innerCircle_);
}

void SimpleRadioButton::showOutState()
{
    if (selected_)
        return;
    glowOut(*container_);
    restyle(*outerCircle_).removeTint();
    restyle(*middleCircle_).removeTint();
    fadeOut(*innerCircle_);
}

void SimpleRadioButton::init()
{
    container_ = addHiddenContainer(*this);
    outerCircle_ = addDisc(*container_, OUTER_RADIUS, OUTER_RADIUS, RING_GREY);
    middleCircle_ = addDisc(*container_, OUTER_RADIUS, MIDDLE_RADIUS, BLACK);
    innerCircle_ = addDisc(*container_, OUTER_RADIUS, DOT_RADIUS, WHITE);
    innerCircle_->setAutoAlpha(0);
    // Centres the label on y 8, the outer radius: a label height of 20 gives 8 - 10 = -2.
    container_->addChild(label_)->setPosition(LABEL_X, OUTER_RADIUS - label_->height() / 2);
    setupHit();
}

void SimpleRadioButton::onOver()
{
    showOverState();
    playHoverSound();
}

} // namespace glimmora
