/*
 * Holds the vertex streams of a frame and copies them into GPU buffers on demand. The constructor
 * notes each chunk's size, upload fills the buffers and remembers the context they belong to, and
 * dispose frees only the streams. The three lists must have matching chunks, for upload walks them
 * by one index.
 */
#include "engine/particles/ParticleFieldBufferFrame.h"

#include "runtime/gpu/Gpu.h"

#include <glm/vec2.hpp>

#include <numeric>

namespace glimmora {
namespace {

using CornerUvs = std::array<glm::vec2, ParticleFieldBufferFrame::VERTICESPERPARTICLE>;

/// The sprite's bottom left, top middle and bottom right.
const CornerUvs CORNER_UVS{{{0, 1}, {0.5f, 0}, {1, 1}}};

} // namespace

ParticleFieldBufferFrame::ParticleFieldBufferFrame(Chunks vertices, Chunks colors, Chunks extras)
    : vertices(std::move(vertices)), colors(std::move(colors)), extras(std::move(extras)),
      chunks_(this->vertices.size())
{
    // Counted once here, so that the counts outlast dispose. A vertex of 16 bytes gives 4 values.
    for (const Stream& stream : this->vertices)
        countsData_.push_back(static_cast<int>(stream.size() * sizeof(glm::vec4) / BYTESPERVALUE));
}

bool ParticleFieldBufferFrame::uploaded() const
{
    // Zero stands for never uploaded; a number from an earlier context means that the buffers are
    // gone.
    return context_ != 0 && context_ == gpu().generation();
}

void ParticleFieldBufferFrame::upload()
{
    if (uploaded() || !gpu().ready())
        return;
    for (int index = 0; index < static_cast<int>(vertices.size()); ++index) {
        if (countsParticles(index) == 0)
            continue;
        // No vertex is shared between triangles, so the indices simply run 0, 1, 2 and on.
        std::vector<std::uint16_t> indices(countsVertices(index));
        std::iota(indices.begin(), indices.end(), 0);

        GpuChunk& chunk = chunks_[index];
        chunk.positionBuffer.upload(vertices[index]);
        chunk.uvBuffer.upload(std::vector(countsParticles(index), CORNER_UVS));
        chunk.colorBuffer.upload(colors[index]);
        chunk.extraBuffer.upload(extras[index]);
        chunk.indexBuffer.upload(indices);
        chunk.triangles = {{{&chunk.positionBuffer}, {&chunk.uvBuffer, 2}, {&chunk.colorBuffer}, {&chunk.extraBuffer}},
                           &chunk.indexBuffer};
    }
    context_ = gpu().generation();
}

void ParticleFieldBufferFrame::dispose()
{
    vertices.clear();
    colors.clear();
    extras.clear();
}

} // namespace glimmora
