/*
 * Copies vertices and indices into GPU buffers, made at the first upload and made anew when the
 * old one is no longer live. An IndexBuffer also notes the count and width of its indices, which
 * Gpu::draw passes on.
 */
#include "runtime/gpu/Buffers.h"

#include "runtime/gpu/Gl.h"
#include "runtime/gpu/Gpu.h"

namespace glimmora {
namespace {

void fill(GpuObject& buffer, GLenum target, std::span<const std::byte> bytes)
{
    // The buffer stays as it was, so an owner that checks live() will try again later.
    if (!gpu().ready())
        return;
    if (!buffer.live())
        buffer = GpuObject(GpuObject::Kind::Buffer);
    glBindBuffer(target, buffer.id());
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STATIC_DRAW);
    ++gpu().counters.bufferUploads;
}

} // namespace

void VertexBuffer::uploadBytes(std::span<const std::byte> bytes)
{
    fill(buffer_, GL_ARRAY_BUFFER, bytes);
}

void IndexBuffer::upload(std::span<const std::uint16_t> indices)
{
    fill(buffer_, GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices));
    count_ = static_cast<int>(indices.size());
    // Makes draw read the indices as 16-bit ones.
    wide_ = false;
}

void IndexBuffer::upload(std::span<const std::uint32_t> indices)
{
    fill(buffer_, GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices));
    count_ = static_cast<int>(indices.size());
    wide_ = true;
}

} // namespace glimmora
