#pragma once

#include "runtime/gpu/GpuObject.h"

#include <span>
#include <vector>

namespace glimmora {

/// Vertices on the GPU. Its owner keeps the data: `if (!buffer.live()) buffer.upload(vertices);`
class VertexBuffer {
public:
    bool live() const { return buffer_.live(); }

    /// Takes floats, or records made of floats.
    template <class Vertices>
    void upload(const Vertices& vertices)
    {
        uploadBytes(std::as_bytes(std::span(vertices.data(), vertices.size())));
    }

private:
    friend class Gpu;

    void uploadBytes(std::span<const std::byte> bytes);

    GpuObject buffer_;
};

/// The corners of triangles, three by three. Its owner keeps the data, as for a VertexBuffer.
class IndexBuffer {
public:
    bool live() const { return buffer_.live(); }

    /// 65535 is not an index: it would restart the primitive.
    void upload(std::span<const std::uint16_t> indices);
    void upload(std::span<const std::uint32_t> indices);

private:
    friend class Gpu;

    GpuObject buffer_;
    int count_ = 0;
    bool wide_ = false;
};

/// Where one input of a vertex shader comes from. Sizes count floats.
struct Attribute {
    const VertexBuffer* buffer = nullptr;
    int size = 4;
    int stride = 0; ///< 0 when the buffer holds nothing else
    int offset = 0;
    bool perInstance = false;
};

/// A list of triangles to draw.
struct Triangles {
    std::vector<Attribute> attributes;    ///< the first feeds `layout(location = 0)`, and so on
    const IndexBuffer* indices = nullptr; ///< all of them are drawn
    int vertexCount = 0;                  ///< when there are no indices
    int instances = 1;
};

} // namespace glimmora
