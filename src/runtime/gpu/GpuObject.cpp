#include "runtime/gpu/GpuObject.h"

#include "runtime/gpu/Gl.h"
#include "runtime/gpu/Gpu.h"

#include <utility>

namespace glimmora {

GpuObject::GpuObject(Kind kind) : kind_(kind), generation_(gpu().generation())
{
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &id_); break;
    case Kind::Texture: glGenTextures(1, &id_); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &id_); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &id_); break;
    case Kind::Program: id_ = glCreateProgram(); break;
    }
    ++gpu().counters.liveObjects;
}

GpuObject& GpuObject::operator=(GpuObject&& other) noexcept
{
    GpuObject(std::move(other)).swap(*this);
    return *this;
}

GpuObject::~GpuObject()
{
    if (!live())
        return;
    switch (kind_) {
    case Kind::Buffer: glDeleteBuffers(1, &id_); break;
    case Kind::Texture: glDeleteTextures(1, &id_); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &id_); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id_); break;
    case Kind::Program: glDeleteProgram(id_); break;
    }
    --gpu().counters.liveObjects;
}

bool GpuObject::live() const
{
    // One that was never made reads nothing of the program's, and so may go on any thread: particles sampled apart
    // hold such ones until they are uploaded, and go there when nobody wants them any more.
    return generation_ != 0 && Gpu::singleton && generation_ == gpu().generation() && gpu().ready();
}

void GpuObject::swap(GpuObject& other) noexcept
{
    std::swap(kind_, other.kind_);
    std::swap(id_, other.id_);
    std::swap(generation_, other.generation_);
}

} // namespace glimmora
