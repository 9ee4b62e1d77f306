#pragma once

#include "music/score/Score.h"
#include "music/synth/Audio.h"

namespace glimmora::tools {

/// Plays every track and mixes them, with their effects. The overall level is left to the mastering.
Audio mixDown(const Score& score);

} // namespace glimmora::tools
