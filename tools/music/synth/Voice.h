#pragma once

#include "music/score/Score.h"
#include "music/synth/Audio.h"

namespace glimmora::tools {

/// One note at full velocity, from its start to the end of its release.
Audio playNote(const Instrument& instrument, const Note& note, double beatSeconds);

} // namespace glimmora::tools
