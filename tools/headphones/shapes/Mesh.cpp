/*
 * Builds textured, smooth-shaded surfaces from rings of points and merges meshes. skin lays out
 * the vertices ring by ring, joins neighbouring rings with quads, and gathers normals by position
 * instead of by index, so that duplicate points along a seam shade alike. append then copies such
 * a mesh into another, keeping normals and winding right under the transform.
 */
#include "headphones/shapes/Mesh.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace glimmora::tools {
namespace {

constexpr float TEXTURE_TILE = 48; // millimetres
constexpr float WELD = 0.01f;      // points closer than this share a normal

// Points match when every coordinate rounds to the same step: 1.001 and 1.004 both give 100.
std::array<long, 3> weldKey(glm::vec3 point)
{
    return {std::lround(point.x / WELD), std::lround(point.y / WELD), std::lround(point.z / WELD)};
}

float textureRepeats(const std::vector<Ring>& rings)
{
    float longest = 0;
    for (const Ring& ring : rings) {
        float length = 0;
        for (std::size_t i = 1; i < ring.size(); ++i)
            length += glm::distance(ring[i - 1], ring[i]);
        longest = std::max(longest, length);
    }
    return std::max(1.f, std::round(longest / TEXTURE_TILE));
}

} // namespace

void Mesh::append(const Mesh& other, const glm::mat4& transform)
{
    const int first = static_cast<int>(vertices.size());
    for (const Vertex& vertex : other.vertices)
        vertices.push_back({transform * glm::vec4(vertex.position, 1), vertex.uv,
                            glm::normalize(glm::mat3(transform) * vertex.normal)});
    // Mirroring reverses the winding, so swapping two corners keeps the faces pointing outwards.
    const bool mirrored = glm::determinant(transform) < 0;
    for (const auto& [a, b, c] : other.triangles)
        triangles.push_back({first + a, first + (mirrored ? c : b), first + (mirrored ? b : c)});
}

Mesh skin(const std::vector<Ring>& rings)
{
    const int count = static_cast<int>(rings.front().size());
    const float repeats = textureRepeats(rings);
    Mesh mesh;
    float travelled = 0;
    for (std::size_t ring = 0; ring < rings.size(); ++ring) {
        if (ring > 0)
            travelled += glm::distance(rings[ring - 1].front(), rings[ring].front());
        // The last point lies on the first but needs its own vertex, as its u is the full number
        // of repeats, not 0.
        for (int i = 0; i < count; ++i)
            mesh.vertices.push_back({rings[ring][i], {repeats * i / (count - 1), travelled / TEXTURE_TILE}});
    }

    // Weighting by area keeps wide faces flat and leaves the turning to the narrow fillets between them.
    std::map<std::array<long, 3>, glm::vec3> normals;
    const auto at = [&](int index) { return mesh.vertices[index].position; };
    for (int a = 0; a + count < static_cast<int>(mesh.vertices.size()); ++a) {
        // The last point of a ring has no quad to its right; a + 1 would already be on the next
        // ring.
        if (a % count == count - 1)
            continue;
        const int b = a + 1, c = b + count, d = a + count;
        // The cross product of the diagonals is twice the quad's area: 12 for a quad of 2 by 3.
        const glm::vec3 area = glm::cross(at(c) - at(a), at(d) - at(b));
        for (int corner : {a, b, c, d})
            normals.try_emplace(weldKey(at(corner)), 0).first->second += area;
        // Where a ring shrinks to a point, one edge of the quad vanishes, and only the triangle on
        // the other edge is kept.
        if (weldKey(at(a)) != weldKey(at(b)))
            mesh.triangles.push_back({a, b, c});
        if (weldKey(at(c)) != weldKey(at(d)))
            mesh.triangles.push_back({a, c, d});
    }
    for (Vertex& vertex : mesh.vertices)
        vertex.normal = glm::normalize(normals.at(weldKey(vertex.position)));
    return mesh;
}

} // namespace glimmora::tools
