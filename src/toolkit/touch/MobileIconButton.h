#pragma once

#include "engine/assets/Symbol.h"
#include "toolkit/common/Fade.h"
#include "toolkit/touch/NavigationBtn.h"

namespace glimmora {

/// A tap button that shows one picture. While it is hidden, as it is at first, it takes no taps.
class MobileIconButton : public NavigationBtn {
public:
    explicit MobileIconButton(const Symbol& picture)
    {
        addChild(picture.create());
        setAutoAlpha(0);
    }

    void animateIn(double delay = 0) { fadeIn(*this, delay); }
    void animateOut(double delay = 0) { fadeOut(*this, delay); }
};

} // namespace glimmora
