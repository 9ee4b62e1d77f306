/*
 * Draws one mesh either as its solid triangles or as the rim for a given eye, from a single buffer
 * that holds every vertex twice. The first solid draw fills that buffer and the rim draw does not,
 * so drawSolid must come before drawRim. The rim's indices are uploaded afresh on each call.
 */
#include "runtime/scene3d/drawing/MeshBuffers.h"

#include "runtime/gpu/Gpu.h"

namespace glimmora {
namespace {

struct DrawnVertex {
    MeshVertex vertex;
    /// The way out and 1 for a vertex's twin on the outside of a rim; nothing for the vertex itself.
    glm::vec4 outside;
};

} // namespace

MeshBuffers::MeshBuffers(const MeshGeometry& geometry) : geometry_(geometry), outline_(geometry)
{
    int offset = 0;
    // Offsets count floats and run 0, 3, 6, 8, 12, so the last attribute is `outside`.
    for (const int size : {3, 3, 2, 4, 4}) {
        triangles_.attributes.push_back({&vertices_, size, sizeof(DrawnVertex) / sizeof(float), offset});
        offset += size;
    }
}

void MeshBuffers::upload()
{
    const std::size_t count = geometry_.vertices.size();
    std::vector<DrawnVertex> drawn(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        drawn[i] = {geometry_.vertices[i], glm::vec4(0)};
        // Twins fill the second half because the rim's indices name vertex i's twin as count + i.
        drawn[count + i] = {geometry_.vertices[i], {outline_.outwards()[i], 1}};
    }
    vertices_.upload(drawn);
    solidIndices_.upload(geometry_.indices);
}

void MeshBuffers::drawSolid()
{
    if (!vertices_.live())
        upload();
    triangles_.indices = &solidIndices_;
    gpu().draw(triangles_);
}

void MeshBuffers::drawRim(glm::vec3 eye)
{
    rimIndices_.upload(outline_.rim(eye));
    triangles_.indices = &rimIndices_;
    gpu().draw(triangles_);
}

} // namespace glimmora
