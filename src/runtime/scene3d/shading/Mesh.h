#pragma once

#include "runtime/scene3d/shading/TextureMaterial.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace glimmora {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    /// From the texture's top-left corner.
    glm::vec2 uv;
    /// The way to the texture's right; its top lies along cross(normal, tangent) times the fourth value.
    glm::vec4 tangent;
};

/// Triangles, three indices each. For corners a, b and c, cross(b − a, c − a) points outwards.
struct MeshGeometry {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// A solid of one material. Only its outside is drawn.
class Mesh : public ObjectContainer3D {
public:
    Mesh(MeshGeometry geometry, std::shared_ptr<TextureMaterial> material)
        : geometry(std::move(geometry)), material(std::move(material))
    {
    }

    const MeshGeometry geometry;
    const std::shared_ptr<TextureMaterial> material;
};

} // namespace glimmora
