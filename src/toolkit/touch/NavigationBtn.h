#pragma once

#include "toolkit/buttons/ButtonBase.h"

namespace glimmora {

/// The base of the phone's buttons: a tap flashes a glow, before any other listener hears of it.
class NavigationBtn : public ButtonBase {
public:
    NavigationBtn() { on(MouseEvent::CLICK, this, &NavigationBtn::showGlow); }

    virtual void showGlow();
};

} // namespace glimmora
