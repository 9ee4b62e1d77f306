#pragma once

#include "runtime/gpu/Buffers.h"
#include "runtime/scene3d/drawing/Outline.h"

namespace glimmora {

/// One mesh's triangles on the GPU. The geometry must outlast every draw.
class MeshBuffers {
public:
    explicit MeshBuffers(const MeshGeometry& geometry);
    MeshBuffers(const MeshBuffers&) = delete;
    MeshBuffers& operator=(const MeshBuffers&) = delete;

    void drawSolid();
    /// The rim that smooths its outline, for an eye in the mesh's own space.
    void drawRim(glm::vec3 eye);

private:
    void upload();

    const MeshGeometry& geometry_;
    Outline outline_;
    VertexBuffer vertices_;
    IndexBuffer solidIndices_;
    IndexBuffer rimIndices_;
    Triangles triangles_;
};

} // namespace glimmora
