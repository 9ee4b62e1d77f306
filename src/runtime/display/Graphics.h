#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/Numbers.h"

#include <variant>
#include <vector>

namespace glimmora {

/// A vector drawing: figures in flat colours, later ones over earlier ones. A figure at alpha 0 still takes the
/// pointer.
class Graphics {
public:
    /// A circle is a box whose corners are fully rounded.
    struct Box {
        Rect rect;
        double cornerRadius = 0;
    };
    struct Polygon {
        std::vector<Point> corners;
    };
    struct Line {
        std::vector<Point> points;
        double thickness = 1;
    };
    struct Figure {
        std::variant<Box, Polygon, Line> outline;
        Rgb colour;
        double alpha;
    };

    Graphics& clear();
    Graphics& fillRect(const Rect& rect, Rgb colour, double alpha = 1);
    Graphics& fillRoundRect(const Rect& rect, double cornerRadius, Rgb colour, double alpha = 1);
    Graphics& fillCircle(Point centre, double radius, Rgb colour, double alpha = 1);
    Graphics& fillPolygon(std::vector<Point> corners, Rgb colour, double alpha = 1);
    Graphics& strokeLine(std::vector<Point> points, double thickness, Rgb colour, double alpha = 1);
    /// An unseen rectangle that takes the pointer and counts in the bounds.
    Graphics& hitRect(const Rect& rect) { return fillRect(rect, BLACK, 0); }

    const std::vector<Figure>& figures() const { return figures_; }
    const Rect& bounds() const { return bounds_; }
    bool contains(Point point) const;

    /// The same number means the same figures, across all drawings; it changes with them.
    std::uint64_t revision() const { return revision_; }

private:
    Graphics& add(Figure figure, const Rect& bounds);

    std::vector<Figure> figures_;
    Rect bounds_;
    std::uint64_t revision_ = 0;
};

} // namespace glimmora
