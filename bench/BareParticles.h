#pragma once

#include "engine/render/ParticleFieldManager.h"
#include "engine/render/programs/Registers.h"
#include "runtime/gpu/Gl.h"
#include "runtime/scene3d/View3D.h"

namespace glimmora {

/// The yardstick for drawing: the current preset's triangles, with the same program and registers, by GL calls alone.
class BareParticles {
public:
    /// Takes down what the view would draw now. Its layers must have arrived, and have names of their own.
    BareParticles(ParticleFieldManager& manager, View3D& view);

    /// Clears a target of the view's size, draws, and waits for the picture.
    void draw();

private:
    struct Chunk {
        GLuint vertexArray;
        GLsizei vertices;
    };

    struct Layer {
        std::array<glm::vec4, registers::VERTEX_COUNT> vertexRegisters;
        std::array<glm::vec4, registers::FRAGMENT_COUNT> fragmentRegisters;
        std::vector<Chunk> chunks;
    };

    static Chunk upload(const ParticleFieldBufferFrame& frame, int chunk);

    RenderTarget target_{{.depth = true}};
    GLint program_ = 0;
    GLint sprite_ = 0;
    std::vector<Layer> layers_;
};

} // namespace glimmora
