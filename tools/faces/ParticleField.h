#pragma once

#include "faces/sculpt/Head.h"

#include <string>

namespace glimmora::tools {

/// The layers' `scaleZ` in the settings document rests on this, for the built-in faces and a user's alike.
constexpr float DEPTH_LEVELS_PER_MILLIMETRE = 2;

/// A particle-field file of one frame, with about `particles` records. Like a user's face it lies on its side: x runs
/// from the neck to the crown, and y from the right of the picture to its left.
std::string makeParticleField(const Head& head, const Sheet& portrait, int particles);

} // namespace glimmora::tools
