#pragma once

#include "music/synth/Audio.h"

namespace glimmora::tools {

/// Replaces the audio with its echoes, which alternate between left and right and grow duller.
void echo(Audio& audio, double delaySeconds);

/// Replaces the audio with its reverberation, which falls by 60 dB in `decaySeconds`.
void reverberate(Audio& audio, float decaySeconds);

} // namespace glimmora::tools
