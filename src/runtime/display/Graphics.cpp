/*
 * Collects figures in a list, together with their joint bounds and a revision number, and tells
 * whether a point lies on one of them. Rectangles, rounded rectangles and circles all become box
 * figures. Fills and strokes end in add, which updates list, bounds and revision together, and
 * contains picks the covers overload that fits each outline.
 */
#include "runtime/display/Graphics.h"

#include <algorithm>

namespace glimmora {
namespace {

Rect boundsOf(const std::vector<Point>& points)
{
    if (points.empty())
        return {};
    Point low = points.front(), high = low;
    for (const Point point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool covers(const Graphics::Box& box, Point point)
{
    // The core is the box without its rounded rim, and a point may lie at most one radius away
    // from it. In a 10 by 10 box with radius 5, the point (1, 1) is 4 off both ways, about 5.66 in
    // all, and so lies outside.
    const Rect core = box.rect.grown(-box.cornerRadius, -box.cornerRadius);
    const Point outside{std::max({core.x - point.x, point.x - core.right(), 0.0}),
                        std::max({core.y - point.y, point.y - core.bottom(), 0.0})};
    return box.rect.contains(point) && outside.length() <= box.cornerRadius;
}

/// Inside means that a ray to the right crosses an odd number of sides.
bool covers(const Graphics::Polygon& polygon, Point point)
{
    bool inside = false;
    for (std::size_t i = 0; i < polygon.corners.size(); ++i) {
        const Point from = polygon.corners[i], to = polygon.corners[(i + 1) % polygon.corners.size()];
        // The first test passes only for sides that cross the point's height, so level sides drop
        // out and the division is never by zero.
        if ((from.y > point.y) != (to.y > point.y) && point.x < mix(from.x, to.x, (point.y - from.y) / (to.y - from.y)))
            inside = !inside;
    }
    return inside;
}

bool covers(const Graphics::Line& line, Point point)
{
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        const Point along = line.points[i] - line.points[i - 1], offset = point - line.points[i - 1];
        // The nearest place on the segment, as a share of its length. From (0, 0) to (10, 0), the
        // point (12, 0) gives 1.2, clamped to 1, which leaves a distance of 2: just covered at
        // thickness 4.
        const double share = (offset.x * along.x + offset.y * along.y) / (along.x * along.x + along.y * along.y);
        if ((offset - along * std::clamp(share, 0.0, 1.0)).length() <= line.thickness / 2)
            return true;
    }
    return false;
}

} // namespace

Graphics& Graphics::clear()
{
    // This also sets the revision back to 0, the number of a drawing without figures.
    return *this = {};
}

Graphics& Graphics::fillRect(const Rect& rect, Rgb colour, double alpha)
{
    return fillRoundRect(rect, 0, colour, alpha);
}

Graphics& Graphics::fillRoundRect(const Rect& rect, double cornerRadius, Rgb colour, double alpha)
{
    const Rect upright = Matrix{}.bounds(rect);
    // No corner is rounder than half the shorter side: a 40 by 10 box asked for radius 8 gets 5.
    const double radius = std::min({cornerRadius, upright.width / 2, upright.height / 2});
    return add({Box{upright, radius}, colour, alpha}, upright);
}

Graphics& Graphics::fillCircle(Point centre, double radius, Rgb colour, double alpha)
{
    return fillRoundRect(Rect{centre.x, centre.y}.grown(radius, radius), radius, colour, alpha);
}

Graphics& Graphics::fillPolygon(std::vector<Point> corners, Rgb colour, double alpha)
{
    // The bounds must be taken before the corners are moved into the figure.
    const Rect bounds = boundsOf(corners);
    return add({Polygon{std::move(corners)}, colour, alpha}, bounds);
}

Graphics& Graphics::strokeLine(std::vector<Point> points, double thickness, Rgb colour, double alpha)
{
    const Rect bounds = boundsOf(points).grown(thickness / 2, thickness / 2);
    return add({Line{std::move(points), thickness}, colour, alpha}, bounds);
}

bool Graphics::contains(Point point) const
{
    return std::any_of(figures_.begin(), figures_.end(), [&](const Figure& figure) {
        return std::visit([&](const auto& outline) { return covers(outline, point); }, figure.outline);
    });
}

Graphics& Graphics::add(Figure figure, const Rect& bounds)
{
    // All drawings share this counter, so no two additions get the same number, while a copied
    // drawing keeps its number along with its figures.
    static std::uint64_t latest = 0;
    revision_ = ++latest;
    figures_.push_back(std::move(figure));
    bounds_ = bounds_.united(bounds);
    return *this;
}

} // namespace glimmora
