/*
 * Enlarges the ring button, with a glow and a camera icon, and adds a pressed look for a capture.
 * showCaptureAnim lights the icon and shrinks the ring to 0.92; the end of the next fade-out calls
 * release, which undoes both. The icon is used unchecked because init always creates it.
 */
#include "toolkit/buttons/IconButtonCamera.h"

#include "foundation/config/TarvexColour.h"
#include "toolkit/pixels/PixelIcons.h"

namespace glimmora {
namespace {

constexpr double LARGE_RADIUS = 18.5;
constexpr Point ICON_NUDGE{0, -1};
constexpr double PRESS = 0.5, PRESSED_SCALE = 0.92;

} // namespace

void IconButtonCamera::showCaptureAnim()
{
    showOverState();
    tween(*outerCircle_, PRESS).scaleAboutCentre(PRESSED_SCALE).ease(quintOut);
}

void IconButtonCamera::animateOut(double delay)
{
    particleAnim_->animateOut(delay);
    fadeOut(*container_, delay).then(this, &IconButtonCamera::release);
}

void IconButtonCamera::updateHighlightColour(Rgb colour)
{
    IconButton::updateHighlightColour(colour);
    // Draws the outer disc anew in the new colour, at the same centre and radius, so the layout
    // stays as it was.
    outerCircle_->graphics().clear().fillCircle({LARGE_RADIUS, LARGE_RADIUS}, LARGE_RADIUS, colour);
}

void IconButtonCamera::init()
{
    buildRing(LARGE_RADIUS, TarvexColour::COLOUR_PIXEL_ICON_OVER);
    outerCircle_->setGlow(SOFT_GLOW);
}

void IconButtonCamera::initParticleAnim()
{
    particleAnim_ = addIcon<CameraIconAnimation>(ICON_NUDGE);
}

void IconButtonCamera::release()
{
    showOutState();
    tween(*outerCircle_, 0).scaleAboutCentre(1);
}

} // namespace glimmora
