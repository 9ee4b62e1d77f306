#pragma once

#include "runtime/display/Filters.h"

namespace glimmora {

/// Keeps white text legible where it crosses the bright parts of the scene.
inline constexpr GlowFilter TEXT_SHADOW{.colour = BLACK, .alpha = 0.85, .blurX = 12, .blurY = 12, .strength = 2.5};

} // namespace glimmora
