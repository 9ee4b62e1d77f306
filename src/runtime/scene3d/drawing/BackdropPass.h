#pragma once

#include "runtime/gpu/Buffers.h"
#include "runtime/gpu/ShaderProgram.h"
#include "runtime/scene3d/graph/PerspectiveLens.h"
#include "runtime/scene3d/shading/BitmapTexture.h"

namespace glimmora {

/// What lies behind a scene: a colour, and a picture over it.
struct Backdrop {
    Rgb colour = BLACK;
    BitmapTexture* picture = nullptr;
    double pictureAlpha = 1;
    /// The alpha that the colour is cleared with.
    double clearAlpha = 1;
};

/// Begins a frame: clears the target, and covers it with the backdrop's picture.
class BackdropPass {
public:
    BackdropPass();

    /// A lens that shows one part of its plain view gets that part of the picture.
    void draw(const Backdrop& backdrop, const PerspectiveLens& lens);

private:
    ShaderProgram program_;
    VertexBuffer corners_;
};

} // namespace glimmora
