#pragma once

#include "runtime/gpu/Buffers.h"

#include <glm/vec4.hpp>

namespace glimmora {

/// The vertex streams of one frame of a field, cut into chunks that 16-bit indices can reach. A particle is a triangle.
class ParticleFieldBufferFrame {
public:
    static constexpr int BYTESPERVALUE = 4, VALUESPERVERTEX = 4, VERTICESPERPARTICLE = 3;
    /// A vertex names its corner by the register that holds the corner's offset: this one and the next two.
    static constexpr int FIRST_CORNER = 10;

    using Stream = std::vector<glm::vec4>;
    using Chunks = std::vector<Stream>;

    ParticleFieldBufferFrame(Chunks vertices, Chunks colors, Chunks extras);

    Chunks vertices; ///< the particle's centre, and the corner
    Chunks colors;   ///< red, green, blue, size
    Chunks extras;   ///< the normal's x and y, flatness, size

    int totalBuffers() const { return static_cast<int>(countsData_.size()); }
    /// The floats in each of a chunk's streams.
    int countsData(int chunk) const { return countsData_[chunk]; }
    int countsVertices(int chunk) const { return countsData(chunk) / VALUESPERVERTEX; }
    int countsParticles(int chunk) const { return countsVertices(chunk) / VERTICESPERPARTICLE; }

    /// Its buffers exist in the present GPU context. They go when the frame does.
    bool uploaded() const;
    /// Makes them, unless they do.
    void upload();
    /// A chunk as it is drawn, once uploaded: position, uv, colour and extras are attributes 0 to 3.
    const Triangles& triangles(int chunk) const { return chunks_[chunk].triangles; }

    /// Drops the streams. What has been uploaded can be drawn until the context is lost.
    void dispose();

private:
    struct GpuChunk {
        VertexBuffer positionBuffer, uvBuffer, colorBuffer, extraBuffer;
        IndexBuffer indexBuffer;
        Triangles triangles;
    };

    std::vector<int> countsData_;
    /// Never resized, for each one's triangles point at its buffers.
    std::vector<GpuChunk> chunks_;
    std::uint64_t context_ = 0;
};

} // namespace glimmora
