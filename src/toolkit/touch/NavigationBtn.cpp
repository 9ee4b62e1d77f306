/*
 * Lights a tapped button in white, holds the glow for 0.2 seconds and fades it over the next 0.5.
 */
#include "toolkit/touch/NavigationBtn.h"

#include "runtime/tween/Tween.h"

namespace glimmora {
namespace {

constexpr GlowFilter TAP_GLOW{.colour = WHITE, .alpha = 1, .blurX = 15, .blurY = 15};
constexpr double GLOW_HOLD = 0.2, GLOW_FADE = 0.5;

} // namespace

void NavigationBtn::showGlow()
{
    setGlow(TAP_GLOW);
    tween(*this, GLOW_FADE).glowAlpha(0).delay(GLOW_HOLD).overwrite(Overwrite::Auto);
}

} // namespace glimmora
