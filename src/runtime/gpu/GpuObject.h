#pragma once

#include <cstdint>

namespace glimmora {

/// The move-only owner of one GL object. It knows when the context that it was made in has gone.
class GpuObject {
public:
    enum class Kind { Buffer, Texture, Framebuffer, Renderbuffer, Program };

    GpuObject() = default;
    /// There must be a context.
    explicit GpuObject(Kind kind);
    GpuObject(GpuObject&& other) noexcept { swap(other); }
    GpuObject& operator=(GpuObject&& other) noexcept;
    ~GpuObject();

    /// It exists in the present context.
    bool live() const;
    unsigned id() const { return id_; }

private:
    void swap(GpuObject& other) noexcept;

    Kind kind_ = Kind::Buffer;
    unsigned id_ = 0;
    std::uint64_t generation_ = 0;
};

} // namespace glimmora
