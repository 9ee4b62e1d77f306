/*
 * Draws a ring with an optional pixel icon, and passes fades, hovering and colour changes on to
 * them. setUp runs init, whose buildRing creates the discs, the icon and the hit area. The icon
 * pointer may stay empty, so each use here checks it first.
 */
#include "toolkit/buttons/IconButton.h"

namespace glimmora {
namespace {

constexpr double RADIUS = 9.5, RING_THICKNESS = 3;

} // namespace

void IconButton::animateIn(double delay)
{
    fadeIn(*container_, delay);
    if (particleAnim_)
        particleAnim_->animateIn(delay + FADE);
}

void IconButton::animateOut(double delay)
{
    if (particleAnim_)
        particleAnim_->animateOut(delay);
    fadeOut(*container_, delay);
}

void IconButton::showOverState()
{
    if (particleAnim_)
        particleAnim_->onOver();
}

void IconButton::showOutState()
{
    if (particleAnim_)
        particleAnim_->onOut();
}

void IconButton::updateHighlightColour(Rgb colour)
{
    if (particleAnim_)
        particleAnim_->updateColour(colour);
}

void IconButton::destroy()
{
    if (particleAnim_)
        particleAnim_->destroy();
}

void IconButton::init()
{
    buildRing(RADIUS, RING_GREY);
}

void IconButton::buildRing(double radius, Rgb colour)
{
    outerCircle_ = addDisc(*container_, radius, radius, colour);
    innerCircle_ = addDisc(*container_, radius, radius - RING_THICKNESS, BLACK);
    // Needs the outer circle already: addIcon centres by width() and height(), which are 0 without
    // it, and setupHit reads the same size.
    initParticleAnim();
    setupHit();
}

} // namespace glimmora
