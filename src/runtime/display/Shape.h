/*
 * Puts a vector drawing on the display list: bounds, hit test and painting all come from the one
 * Graphics object held here, which callers fill through graphics().
 */
#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace glimmora {

/// A vector drawing on the display list.
class Shape : public DisplayObject {
public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    Rect localBounds() const override { return graphics_.bounds(); }
    // Tests the figures, not the bounds, so gaps between them are not hit.
    bool covers(Point point) const override { return graphics_.contains(point); }
    void paint(Painter& painter) const override;

private:
    Graphics graphics_;
};

} // namespace glimmora
