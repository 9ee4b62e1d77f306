#pragma once

#include "runtime/scene3d/shading/Mesh.h"

namespace glimmora {

/// Finds the edges at which a mesh turns away from the eye. A rim along them, one pixel wide and fading outwards,
/// smooths the mesh's outline for a small part of what multisampling costs.
///
/// A rim uses every vertex twice: for n vertices, index i is the vertex itself and n + i is its twin on the outside.
class Outline {
public:
    explicit Outline(const MeshGeometry& geometry);

    /// For each vertex, the way out of the solid. Unlike the normal, it is the same on both sides of a crease.
    const std::vector<glm::vec3>& outwards() const { return outwards_; }

    /// The rim's triangles for an eye in the mesh's own space. Good until the next call.
    std::span<const std::uint32_t> rim(glm::vec3 eye);

private:
    /// An edge, as one of its two triangles has it.
    struct Side {
        std::uint32_t triangle, from, to;
    };

    std::vector<glm::vec3> outwards_;
    std::vector<glm::vec4> planes_;
    std::vector<std::array<Side, 2>> edges_;
    std::vector<std::uint8_t> facing_;
    std::vector<std::uint32_t> rim_;
};

} // namespace glimmora
