#pragma once

#include "engine/render/programs/Program.h"

namespace glimmora {

/// The debug program: the particles at rest, coloured by the photograph as the projector throws it on them.
class ProgramBasic final : public Program {
public:
    ProgramBasic();
};

} // namespace glimmora
