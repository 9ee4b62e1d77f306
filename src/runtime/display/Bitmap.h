#pragma once

#include "runtime/display/DisplayObject.h"

namespace glimmora {

/// A picture on the display list. It takes the pointer over its whole rectangle, transparent parts included.
class Bitmap : public DisplayObject {
public:
    /// `density` is the number of the picture's pixels to one unit: art is drawn finer than it is laid out.
    explicit Bitmap(std::shared_ptr<const Picture> picture = nullptr, double density = 1)
        : picture(std::move(picture)), density(density)
    {
    }

    /// May be none. Changes to its pixels show by themselves.
    std::shared_ptr<const Picture> picture;
    double density;
    /// When false, its pixels stay crisp squares at any scale.
    bool smoothing = true;

    Rect localBounds() const override;
    void paint(Painter& painter) const override;
};

} // namespace glimmora
