/*
 * Computes rectangle unions and overlaps, and composes, inverts and applies affine matrices. Each
 * function returns a new value and leaves its operands alone; rotation goes through then(), which
 * carries the translation through apply().
 */
#include "runtime/core/Geometry.h"

#include <algorithm>

namespace glimmora {
namespace {

Rect between(double left, double top, double right, double bottom)
{
    return {left, top, right - left, bottom - top};
}

/// Quarter turns come out exact, so that a turned picture stays on the pixel grid.
double snapped(double sineOrCosine)
{
    // In doubles cos(PI / 2) comes out near 6e-17, not 0.
    return std::abs(sineOrCosine) < 1e-15 ? 0 : sineOrCosine;
}

} // namespace

Rect Rect::united(const Rect& other) const
{
    if (empty() || other.empty())
        return empty() ? other : *this;
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

Rect Rect::intersected(const Rect& other) const
{
    const Rect both = between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                              std::min(bottom(), other.bottom()));
    // Rectangles that only touch, such as x 0 to 10 and x 10 to 20, give width 0 and so the
    // default Rect, position included.
    return both.width > 0 && both.height > 0 ? both : Rect{};
}

Matrix Matrix::then(const Matrix& next) const
{
    const Point origin = next.apply({tx, ty});
    return {next.a * a + next.c * b,
            next.b * a + next.d * b,
            next.a * c + next.c * d,
            next.b * c + next.d * d,
            origin.x,
            origin.y};
}

Matrix Matrix::rotated(double radians) const
{
    const double cosine = snapped(std::cos(radians));
    const double sine = snapped(std::sin(radians));
    return then({cosine, sine, -sine, cosine, 0, 0});
}

std::optional<Matrix> Matrix::inverse() const
{
    const double det = a * d - b * c;
    // Turns away zero, subnormal, infinite and NaN determinants alike before anything is divided
    // by them.
    if (!std::isnormal(det))
        return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Rect Matrix::bounds(const Rect& rect) const
{
    // Two sides from one corner are enough, since the opposite corner is their sum. A 4 by 2
    // rectangle at the origin, after a quarter turn, has across (0, 4) and down (-2, 0), which
    // gives x -2, y 0, width 2, height 4.
    const Point corner = apply({rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

} // namespace glimmora
