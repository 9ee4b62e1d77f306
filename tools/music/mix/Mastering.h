#pragma once

#include "music/score/Score.h"
#include "music/synth/Audio.h"

namespace glimmora::tools {

/// The root mean square of the loudest stretch of that length.
float loudest(const Audio& audio, double seconds);

/// Brings a song to the loudness of all the others without clipping, or a sound to its peak, and fades the tail out.
void master(Audio& audio, const Score& score);

} // namespace glimmora::tools
