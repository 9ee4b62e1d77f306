#pragma once

#include <cstdint>

namespace glimmora {

class RenderTarget;

/// Pixels that an object draws on the GPU by itself, when the compositor asks for them: straight onto the surface
/// where they cover all of it and nothing lies under them, or else into a target of their own first. Either way the
/// same pixels come out.
class GpuDrawing {
public:
    /// The same number means the same pixels; 0 means that there are none yet.
    virtual std::uint64_t revision() const = 0;
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;

    /// Draws them onto the surface, which is being drawn to and has their size. GL's state is then undefined.
    virtual void drawOnSurface() = 0;
    /// Draws them into a target unless it holds them already, and gives that. It lasts until the frame is drawn.
    virtual const RenderTarget& inTarget() = 0;

protected:
    ~GpuDrawing() = default;
};

} // namespace glimmora
