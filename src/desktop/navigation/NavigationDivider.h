#pragma once

#include "engine/assets/Assets.h"
#include "toolkit/common/Fade.h"

namespace glimmora {

/// A hairline across the column, hidden at first.
class NavigationDivider : public Sprite {
public:
    NavigationDivider() : picture_(addChild(Assets::get("_NavDivider").create())) { picture_->setAutoAlpha(0); }

    void animateIn(double delay = 0) { fadeIn(*picture_, delay); }
    void animateOut(double delay = 0) { fadeOut(*picture_, delay); }

private:
    std::shared_ptr<Sprite> picture_;
};

} // namespace glimmora
