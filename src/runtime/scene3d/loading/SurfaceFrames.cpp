/*
 * Builds a tangent frame for each vertex in two passes: the first turns triangles and adds up
 * their directions at their corners, the second makes unit vectors of the sums. The indices must
 * come in threes and lie within the vertices.
 */
#include "runtime/scene3d/loading/SurfaceFrames.h"

#include <glm/geometric.hpp>

namespace glimmora {
namespace {

/// The sums over the triangles round a vertex.
struct Surroundings {
    glm::vec3 normal{0}, right{0}, up{0};
};

glm::vec3 unitOr(glm::vec3 vector, glm::vec3 fallback)
{
    constexpr float NEGLIGIBLE = 1e-12f;
    const float length = glm::length(vector);
    return length > NEGLIGIBLE ? vector / length : fallback;
}

} // namespace

void completeSurfaceFrames(MeshGeometry& geometry)
{
    auto& [vertices, indices] = geometry;
    std::vector<Surroundings> sums(vertices.size());
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const std::span corners(&indices[first], 3);
        const MeshVertex &a = vertices[corners[0]], &b = vertices[corners[1]], &c = vertices[corners[2]];
        const glm::vec3 toB = b.position - a.position, toC = c.position - a.position;
        const glm::vec2 uvB = b.uv - a.uv, uvC = c.uv - a.uv;
        const float turn = uvB.x * uvC.y < uvC.x * uvB.y ? -1 : 1;

        // Its length is twice the triangle's area, so large triangles weigh more in the sums.
        glm::vec3 normal = glm::cross(toB, toC);
        // Three zero normals give 0 here and leave the winding as it is.
        if (glm::dot(normal, a.normal + b.normal + c.normal) < 0) {
            std::swap(corners[1], corners[2]);
            normal = -normal;
        }
        for (const std::uint32_t corner : corners) {
            sums[corner].normal += normal;
            sums[corner].right += (toB * uvC.y - toC * uvB.y) * turn;
            // This points to where v falls, as v counts downwards: toB (1,0,0), toC (0,1,0), uvB
            // (1,0) and uvC (0,-1) make turn -1 and add (0,1,0).
            sums[corner].up += (toB * uvC.x - toC * uvB.x) * turn;
        }
    }

    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const glm::vec3 normal = unitOr(vertices[i].normal, unitOr(sums[i].normal, {0, 1, 0}));
        const glm::vec3 anyTangent = unitOr(glm::cross({0, 1, 0}, normal), {1, 0, 0});
        // Taking away the part along the normal leaves a tangent at right angles to it.
        const glm::vec3 tangent = unitOr(sums[i].right - normal * glm::dot(normal, sums[i].right), anyTangent);
        vertices[i].normal = normal;
        vertices[i].tangent = {tangent, glm::dot(glm::cross(normal, tangent), sums[i].up) < 0 ? -1 : 1};
    }
}

} // namespace glimmora
