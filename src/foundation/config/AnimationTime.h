#pragma once

#include "foundation/config/GlobalSettings.h"
#include "runtime/core/FrameClock.h"

namespace glimmora {

/// The time that the scene's motion follows: the frame clock's, or with `useAltTime` that of the hand-stepped clock.
inline double animationMilliseconds()
{
    constexpr double ALT_FRAME_RATE = 30;
    const GlobalSettings& settings = globalSettings();
    return settings.useAltTime ? settings.altTimeFrame / ALT_FRAME_RATE * 1000 : frameClock().milliseconds();
}

} // namespace glimmora
