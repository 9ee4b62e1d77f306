#pragma once

#include "runtime/core/Geometry.h"

#include <memory>

namespace glimmora {

class Graphics;
class Picture;

/// What a display object draws itself with, in its own coordinates.
class Painter {
public:
    virtual void drawGraphics(const Graphics& graphics) = 0;
    virtual void drawPicture(const std::shared_ptr<const Picture>& picture, const Rect& area, bool smooth) = 0;

protected:
    ~Painter() = default;
};

} // namespace glimmora
