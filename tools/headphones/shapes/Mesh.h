#pragma once

#include <glm/glm.hpp>

#include <array>
#include <vector>

namespace glimmora::tools {

struct Vertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec3 normal;
};

/// Smooth-shaded triangles.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::array<int, 3>> triangles;

    /// Adds the other mesh, moved by `transform`, which may turn, mirror and scale evenly.
    void append(const Mesh& other, const glm::mat4& transform = glm::mat4(1));
};

/// Points round a solid. The last repeats the first.
using Ring = std::vector<glm::vec3>;

/// Stretches a skin over rings of equal count. Seen from where the later rings lie, each must run anticlockwise (in the
/// sense that takes x to y about z). The texture's u runs round the rings, a whole number of times, and v across them.
Mesh skin(const std::vector<Ring>& rings);

} // namespace glimmora::tools
