#pragma once

#include "engine/render/programs/Program.h"

namespace glimmora {

/// The main program: each row of particles takes its light and its displacement from one band of the music.
class ProgramGlimmora final : public Program {
public:
    ProgramGlimmora();
};

} // namespace glimmora
