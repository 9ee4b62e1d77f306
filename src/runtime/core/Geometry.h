#pragma once

#include <cmath>
#include <optional>

namespace glimmora {

struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::hypot(x, y); }
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    /// Has no extent either way; such a rectangle adds nothing to a union.
    bool empty() const { return !(width > 0 || height > 0); }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    Rect grown(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
    bool operator==(const Rect&) const = default;
};

/// A 2D affine transform: (x, y) goes to (a x + c y + tx, b x + d y + ty). With y down, positive angles turn clockwise.
/// Steps read in the order in which they are applied: `Matrix{}.scaled(0.5).rotated(PI / 2).translated(w, 0)`.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    [[nodiscard]] Matrix then(const Matrix& next) const;
    [[nodiscard]] Matrix translated(double dx, double dy) const { return {a, b, c, d, tx + dx, ty + dy}; }
    [[nodiscard]] Matrix scaled(double sx, double sy) const { return then({sx, 0, 0, sy, 0, 0}); }
    [[nodiscard]] Matrix scaled(double factor) const { return scaled(factor, factor); }
    [[nodiscard]] Matrix rotated(double radians) const;
    /// Nothing for a transform that flattens the plane.
    [[nodiscard]] std::optional<Matrix> inverse() const;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright rectangle round the transformed one.
    Rect bounds(const Rect& rect) const;
    bool operator==(const Matrix&) const = default;
};

} // namespace glimmora
