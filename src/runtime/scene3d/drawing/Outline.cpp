/*
 * Pairs up the triangles that share an edge once, then for each eye picks the edges with one
 * triangle facing it and one turned away. Vertices at the same position are treated as one while
 * pairing, so seams in the mesh do not break its outline. Each picked edge becomes a quad between
 * its two vertices and their twins.
 */
#include "runtime/scene3d/drawing/Outline.h"

#include <glm/geometric.hpp>

#include <numeric>
#include <tuple>

namespace glimmora {
namespace {

/// For each vertex, one vertex that stands for all that share its place: seams and creases split them.
std::vector<std::uint32_t> weld(const std::vector<MeshVertex>& vertices)
{
    const auto place = [&](std::uint32_t index) {
        const glm::vec3& position = vertices[index].position;
        return std::tie(position.x, position.y, position.z);
    };
    std::vector<std::uint32_t> order(vertices.size()), welded(vertices.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](auto a, auto b) { return place(a) < place(b); });
    // Sorting puts equal places side by side, so each vertex takes over its predecessor's
    // representative: if 4, 1 and 7 share a place in that order, all three get 4.
    for (std::size_t i = 0; i < order.size(); ++i)
        welded[order[i]] = i > 0 && place(order[i]) == place(order[i - 1]) ? welded[order[i - 1]] : order[i];
    return welded;
}

} // namespace

Outline::Outline(const MeshGeometry& geometry) : outwards_(geometry.vertices.size())
{
    const auto& [vertices, indices] = geometry;
    const std::vector<std::uint32_t> welded = weld(vertices);

    std::vector<glm::vec3> sums(vertices.size(), glm::vec3(0));
    // The sums are not normalised, so their length varies, and opposite normals can cancel to
    // zero.
    for (std::size_t i = 0; i < vertices.size(); ++i)
        sums[welded[i]] += vertices[i].normal;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        outwards_[i] = sums[welded[i]];

    // Sides that wait for the triangle across their edge, by the lower of their two ends.
    std::vector<std::vector<Side>> unpaired(vertices.size());
    // Neighbours wound alike run along their common edge in opposite directions, so 2→5 matches
    // 5→2, by welded ends. A side that finds no match never reaches edges_, so the border of an
    // open mesh gets no rim.
    const auto pair = [&](Side side) {
        auto& waiting = unpaired[std::min(welded[side.from], welded[side.to])];
        for (const Side& other : waiting)
            if (welded[other.from] == welded[side.to] && welded[other.to] == welded[side.from])
                return edges_.push_back({side, other});
        waiting.push_back(side);
    };
    for (std::uint32_t triangle = 0; triangle < indices.size() / 3; ++triangle) {
        const std::uint32_t a = indices[3 * triangle], b = indices[3 * triangle + 1], c = indices[3 * triangle + 2];
        const glm::vec3 origin = vertices[a].position;
        const glm::vec3 normal = glm::cross(vertices[b].position - origin, vertices[c].position - origin);
        // With the eye as (x, y, z, 1), the dot product is positive on the side the normal points
        // to. For normal (0, 0, 1) through z = 5, w is -5: an eye at z = 8 gives 3, one at z = 2
        // gives -3. Only the sign is used, so the normal keeps its length.
        planes_.emplace_back(normal, -glm::dot(normal, origin));
        pair({triangle, a, b});
        pair({triangle, b, c});
        pair({triangle, c, a});
    }
    facing_.resize(planes_.size());
}

std::span<const std::uint32_t> Outline::rim(glm::vec3 eye)
{
    std::transform(planes_.begin(), planes_.end(), facing_.begin(),
                   [point = glm::vec4(eye, 1)](const glm::vec4& plane) { return glm::dot(plane, point) > 0; });

    const auto twin = static_cast<std::uint32_t>(outwards_.size());
    rim_.clear();
    for (const auto& [first, second] : edges_) {
        if (facing_[first.triangle] == facing_[second.triangle])
            continue;
        const Side& seen = facing_[first.triangle] ? first : second;
        // Taking the seen triangle's own vertices gives the rim that side's normals and uvs at a
        // seam. With 8 vertices, an edge from 2 to 3 gives 2, 3, 11 and 2, 11, 10.
        rim_.insert(rim_.end(), {seen.from, seen.to, seen.to + twin, seen.from, seen.to + twin, seen.from + twin});
    }
    return rim_;
}

} // namespace glimmora
