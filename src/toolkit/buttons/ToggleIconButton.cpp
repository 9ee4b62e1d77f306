/*
 * Keeps two icons in step with one on/off state: the present one takes part in showing, hovering
 * and hiding, and a switch fades between them.
 */
#include "toolkit/buttons/ToggleIconButton.h"

namespace glimmora {

void ToggleIconButton::animateIn(double delay)
{
    isAnimatedIn_ = true;
    switchedTo_.reset();
    fadeIn(*container_, delay);
    iconFor(isOn_).animateIn(delay + FADE);
}

void ToggleIconButton::animateOut(double delay)
{
    isAnimatedIn_ = false;
    iconFor(isOn_).animateIn(delay);
    fadeOut(*container_, delay);
}

void ToggleIconButton::showOverState()
{
    IconButton::showOverState();
    onAnim().onOver();
}

void ToggleIconButton::showOutState()
{
    IconButton::showOutState();
    onAnim().onOut();
}

void ToggleIconButton::destroy()
{
    IconButton::destroy();
    onAnim().destroy();
}

void ToggleIconButton::setIsOn(bool on)
{
    isOn_ = on;
    // While hidden, only the state changes. An empty record equals neither value, so the first
    // call after animateIn does cross-fade.
    if (!isAnimatedIn_ || std::exchange(switchedTo_, on) == on)
        return;
    iconFor(on).animateIn();
    iconFor(!on).animateOut();
    fadeIn(iconFor(on));
    fadeOut(iconFor(!on));
}

} // namespace glimmora
