#pragma once

#include "runtime/gpu/Buffers.h"
#include "runtime/gpu/RenderTarget.h"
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

/// Begins a frame: has the GPU draw to the target, clears it, and covers it with the backdrop's picture.
class BackdropPass {
public:
    BackdropPass();

    /// A lens that shows one part of its plain view gets that part of the picture.
    void draw(const Backdrop& backdrop, const PerspectiveLens& lens, const Destination& target);

private:
    /// All that decides the picture's pixels, before it is faded.
    struct Look {
        std::uint64_t picture = 0;
        glm::mat4 toPicture{1};
        glm::ivec2 size{0};

        bool operator==(const Look&) const = default;
    };

    void paint(const Look& look, BitmapTexture& picture, glm::vec4 ground, float opacity);
    /// The colour is premultiplied.
    void layVeil(glm::vec4 veil);
    void cover();

    Look last_;
    /// Without a GPU, copying a picture that stays the same, and veiling it while it fades, costs less than painting
    /// it.
    RenderTarget kept_;
    Look keptLook_;
    ShaderProgram program_;
    ShaderProgram veil_;
    VertexBuffer corners_;
};

} // namespace glimmora
