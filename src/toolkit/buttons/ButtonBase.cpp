/*
 * Connects rolling over and out to the virtual hooks that subclasses override, and sizes the hit
 * area from width() and height().
 */
#include "toolkit/buttons/ButtonBase.h"

namespace glimmora {

ButtonBase::ButtonBase()
{
    buttonMode = true;
    mouseChildren = false;
    on(MouseEvent::ROLL_OVER, this, &ButtonBase::onOver);
    on(MouseEvent::ROLL_OUT, this, &ButtonBase::onOut);
}

void ButtonBase::setupHit()
{
    graphics().clear();
    graphics().hitRect({0, 0, width(), height()});
}

} // namespace glimmora
