#pragma once

#include "faces/sculpt/Head.h"

namespace glimmora::tools {

/// The head as a studio would light it against black: a soft key, a weak fill and a rim from behind.
/// The values are ready for the screen, 0 to 1, and stay short of white.
Sheet lightPortrait(const Head& head, vec3 keyLight);

} // namespace glimmora::tools
