#pragma once

#include "engine/assets/Assets.h"
#include "toolkit/touch/NavigationBtn.h"

namespace glimmora {

/// Leads back to the side menu. Its arrow is the save arrow, turned, and so lies to the left of its origin.
struct ReturnBtn : NavigationBtn {
    ReturnBtn() { addChild(Assets::get("_MobileShareSaveIcon").create())->setRotation(90); }
};

struct ShareBtn : NavigationBtn {
    ShareBtn() { addChild(Assets::get("_MobileVisuShareBt").create()); }
};

} // namespace glimmora
