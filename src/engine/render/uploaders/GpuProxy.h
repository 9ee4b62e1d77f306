#pragma once

#include "runtime/gpu/ShaderProgram.h"

#include <glm/vec4.hpp>

namespace glimmora {

enum class ProgramType { Vertex, Fragment };

/// The constant registers of the program in use: the arrays V and F of its two stages.
class GpuProxy {
public:
    /// The program must be in use. Each program has registers of its own.
    void setProgram(ShaderProgram& program) { program_ = &program; }

    void setProgramConstants(ProgramType type, int firstRegister, std::span<const glm::vec4> values);

private:
    ShaderProgram* program_ = nullptr;
};

} // namespace glimmora
