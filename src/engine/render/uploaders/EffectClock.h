#pragma once

#include "foundation/config/GlobalSettings.h"
#include "runtime/core/FrameClock.h"

namespace glimmora {

/// The program's clock, or the one that is stepped by hand while that is switched on.
inline double sceneMilliseconds()
{
    constexpr double ALT_FRAME_RATE = 30;
    const GlobalSettings& settings = globalSettings();
    return settings.useAltTime ? settings.altTimeFrame / ALT_FRAME_RATE * 1000 : frameClock().milliseconds();
}

/// The clock of the effects and the motion, which starts ahead when it is stepped by hand.
inline double effectMilliseconds()
{
    return sceneMilliseconds() + (globalSettings().useAltTime ? globalSettings().altTimeOffset : 0);
}

} // namespace glimmora
