#pragma once

#include "runtime/core/Geometry.h"

#include <memory>

namespace glimmora {

class GpuDrawing;
class Graphics;
class Picture;

/// What a display object draws itself with, in its own coordinates.
class Painter {
public:
    virtual void drawGraphics(const Graphics& graphics) = 0;
    virtual void drawPicture(const std::shared_ptr<const Picture>& picture, const Rect& area, bool smooth) = 0;
    /// Draws the colours of a drawing as opaque, and nothing while it has none. It is cheapest when the drawing is as
    /// large as the surface and covers it. The drawing must last until the frame has been drawn.
    virtual void drawGpu(GpuDrawing& drawing, const Rect& area) = 0;

    /// How many of the surface's pixels one of the object's units spans.
    virtual double pixelScale() const = 0;

protected:
    ~Painter() = default;
};

} // namespace glimmora
