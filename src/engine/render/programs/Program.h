#pragma once

#include "runtime/gpu/ShaderProgram.h"

namespace glimmora {

/// A program that draws particles. Its code sees the vertex streams, the samplers, and the registers under their names.
class Program {
public:
    /// Puts it in use. It is built on the first call in each GPU context.
    ShaderProgram& getProgramBuffer();

protected:
    Program(const std::string& vertexCode, const std::string& fragmentCode);

private:
    ShaderProgram program_;
};

} // namespace glimmora
