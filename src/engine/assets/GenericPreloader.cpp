/*
 * Shows a spinner that fades in and out. The fades and the offset of 70 act on container and the
 * rounding on the sprite around it, so placing the sprite leaves the offset alone.
 */
#include "engine/assets/GenericPreloader.h"

#include "engine/assets/Assets.h"
#include "runtime/core/Numbers.h"
#include "runtime/tween/Tween.h"

namespace glimmora {
namespace {

constexpr double START_OFFSET = 70;
constexpr double FADE = 0.3;

} // namespace

// container is declared before clip_, so it exists when the clip is added to it.
GenericPreloader::GenericPreloader()
    : Singleton(this), container(add<Sprite>()), clip_(container->addChild(Assets::get("_PreloaderAnim").create()))
{
    container->setY(START_OFFSET);
    container->setAutoAlpha(0);
}

void GenericPreloader::setX(double x)
{
    Sprite::setX(roundHalfUp(x));
}

void GenericPreloader::setY(double y)
{
    Sprite::setY(roundHalfUp(y));
}

void GenericPreloader::updateHighlightColour(Rgb colour)
{
    clip_->colorize(colour);
}

void GenericPreloader::animateIn(double delay)
{
    tween(*container, FADE).fadeTo(1).ease(linear).delay(delay);
}

void GenericPreloader::animateOut(double delay)
{
    tween(*container, FADE).fadeTo(0).ease(linear).delay(delay);
}

} // namespace glimmora
