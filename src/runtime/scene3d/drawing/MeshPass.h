#pragma once

#include "runtime/scene3d/drawing/MaterialPrograms.h"
#include "runtime/scene3d/drawing/MeshBuffers.h"
#include "runtime/scene3d/graph/Camera3D.h"

namespace glimmora {

/// Draws the visible meshes of a scene, and leaves their depths in the target.
class MeshPass {
public:
    /// `pixels` is the target's size.
    void draw(const ObjectContainer3D& scene, const Camera3D& camera, glm::vec2 pixels);

private:
    /// Kept for as long as the mesh is.
    struct Resident {
        explicit Resident(const Mesh& mesh) : mesh(mesh), buffers(mesh.geometry) {}

        Tether mesh;
        MeshBuffers buffers;
    };

    struct Placed {
        const TextureMaterial* material;
        MeshBuffers* buffers;
        glm::mat4 model;
    };

    void collect(const ObjectContainer3D& object, const glm::dmat4& parentTransform);

    MaterialPrograms programs_;
    std::map<const Mesh*, Resident> residents_;
    std::vector<Placed> placed_;
};

} // namespace glimmora
