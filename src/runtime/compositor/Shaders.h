#pragma once

#include "runtime/gpu/ShaderProgram.h"

namespace glimmora {

/// The compositor's programs. Each fills a rectangle of pixels, and all work on premultiplied colours.
struct Shaders {
    Shaders();

    ShaderProgram flat;
    ShaderProgram box;
    ShaderProgram picture;
    ShaderProgram faded;
    ShaderProgram opaque;
    ShaderProgram blur;
    ShaderProgram glow;
    ShaderProgram colourMatrix;
    ShaderProgram displacement;
};

} // namespace glimmora
