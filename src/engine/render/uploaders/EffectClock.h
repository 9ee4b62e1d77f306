#pragma once

#include "foundation/config/AnimationTime.h"

namespace glimmora {

/// The clock of the effects and the motion, which starts ahead when it is stepped by hand.
inline double effectMilliseconds()
{
    return animationMilliseconds() + (globalSettings().useAltTime ? globalSettings().altTimeOffset : 0);
}

} // namespace glimmora
