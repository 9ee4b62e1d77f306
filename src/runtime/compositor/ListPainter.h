#pragma once

#include "runtime/compositor/DrawList.h"
#include "runtime/compositor/FrameCache.h"
#include "runtime/compositor/Polygons.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Painter.h"

namespace glimmora {

using PolygonCache = FrameCache<PlacedPolygon, std::shared_ptr<const Picture>>;

/// How an object's ancestors have it drawn.
struct Placement {
    Matrix toPixels;
    ColorTransform colour;
    Rect clip;           ///< whole pixels
    bool inMask = false; ///< figures then count by their outline, whatever their alpha
};

bool isTransparent(const ColorTransform& colour);

/// Turns what one object paints into items of a list. What could not be seen adds none.
class ListPainter final : public Painter {
public:
    ListPainter(DrawList& list, const Placement& placement, PolygonCache& polygons)
        : list_(list), placement_(placement), polygons_(polygons)
    {
    }

    void drawGraphics(const Graphics& graphics) override;
    void drawPicture(const std::shared_ptr<const Picture>& picture, const Rect& area, bool smooth) override;
    void drawGpu(GpuDrawing& drawing, const Rect& area) override;
    double pixelScale() const override;

private:
    void fill(const Graphics::Box& box, const ColorTransform& colour);
    void fill(const Graphics::Polygon& polygon, const ColorTransform& colour);
    void fill(const Graphics::Line& line, const ColorTransform& colour);
    void fillBox(const Graphics::Box& box, const Matrix& toPixels, ColorTransform colour);
    void add(const Rect& bounds, const Matrix& toPixels, const ColorTransform& colour, DrawItem::Source source);

    DrawList& list_;
    const Placement& placement_;
    PolygonCache& polygons_;
};

} // namespace glimmora
