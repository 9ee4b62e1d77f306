#pragma once

#include "runtime/gpu/GpuObject.h"
#include "runtime/picture/Picture.h"

namespace glimmora {

struct TargetOptions {
    bool depth = false;
    int samples = 0; ///< for smooth edges; it multiplies the cost of drawing where Gpu::isSoftware
};

/// An off-screen picture to draw in, through Gpu::drawTo. It loses its pixels with the context.
class RenderTarget {
public:
    explicit RenderTarget(TargetOptions options = {}) : options_(options) {}

    /// A new size, kept between 1 and the GPU's limit, drops its pixels.
    void resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    /// It holds something that was drawn in the present context.
    bool live() const { return framebuffer_.live(); }
    /// The same number means the same pixels, across all targets.
    std::uint64_t revision() const { return revision_; }

    /// Binds its colours as a smoothed, clamped texture, the bottom row at v = 0.
    void bind(int unit) const;
    /// Copies it, pixel for pixel, to the surface's bottom-left corner.
    void copyToSurface() const;
    /// The same, to a target that has been drawn to and has no samples.
    void copyTo(RenderTarget& target) const;
    /// Its colours, the right way up and opaque unless `withAlpha`. Black unless it is live.
    Picture read(bool withAlpha = false) const;

private:
    friend class Gpu;

    void activate();
    void create();
    void resolve() const;

    TargetOptions options_;
    int width_ = 1;
    int height_ = 1;
    std::uint64_t revision_ = 0;
    GpuObject texture_;
    GpuObject framebuffer_;
    GpuObject depth_;
    GpuObject sampledColours_;
    GpuObject sampledFramebuffer_;
};

/// What a frame is drawn on: a target, or the surface from its bottom-left corner.
class Destination {
public:
    Destination(RenderTarget& target) : target_(&target), width_(target.width()), height_(target.height()) {}
    static Destination surface(int width, int height) { return {nullptr, width, height}; }

    int width() const { return width_; }
    int height() const { return height_; }
    /// Has the GPU draw on it from now on, as Gpu::drawTo does.
    void activate() const;
    /// Copies a target of its size onto it, pixel for pixel.
    void copy(const RenderTarget& from) const;

private:
    Destination(RenderTarget* target, int width, int height) : target_(target), width_(width), height_(height) {}

    RenderTarget* target_;
    int width_;
    int height_;
};

} // namespace glimmora
