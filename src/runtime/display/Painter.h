#pragma once

#include "runtime/core/Geometry.h"

#include <memory>

namespace glimmora {

class Graphics;
class Picture;
class RenderTarget;

/// What a display object draws itself with, in its own coordinates.
class Painter {
public:
    virtual void drawGraphics(const Graphics& graphics) = 0;
    virtual void drawPicture(const std::shared_ptr<const Picture>& picture, const Rect& area, bool smooth) = 0;
    /// Draws a target's colours as opaque, and nothing for one that is not live. It is cheapest when the target is as
    /// large as the surface and covers it. The target must last until the frame has been drawn.
    virtual void drawTarget(const RenderTarget& target, const Rect& area) = 0;

    /// How many of the surface's pixels one of the object's units spans.
    virtual double pixelScale() const = 0;

protected:
    ~Painter() = default;
};

} // namespace glimmora
