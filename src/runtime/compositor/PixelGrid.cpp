/*
 * Fits rectangles to whole pixels, either by taking in every pixel they touch or by rounding to
 * the nearest, and holds the small matrix helpers that go with this.
 */
#include "runtime/compositor/PixelGrid.h"

#include "runtime/core/Numbers.h"

#include <algorithm>

namespace glimmora {
namespace {

/// In pixels. Below this, a pixel more or less of thickness would show.
constexpr double THIN = 4;
/// What rounding errors may add to a coordinate.
constexpr double TOLERANCE = 1e-6;

void snap(double& start, double& length)
{
    // Thick sides round each edge by itself, so neighbours that share an edge still meet: 10.4 to
    // 15.7 becomes 10 to 16. Thin ones round the length and keep their middle: 1.2 from 10.3
    // becomes 1 from 10.
    const double whole =
        length < THIN ? std::max(roundHalfUp(length), 1.0) : roundHalfUp(start + length) - roundHalfUp(start);
    start = roundHalfUp(length < THIN ? start + (length - whole) / 2 : start);
    length = whole;
}

} // namespace

bool isUpright(const Matrix& matrix)
{
    // The second case is a quarter turn, which swaps the axes.
    return (matrix.b == 0 && matrix.c == 0) || (matrix.a == 0 && matrix.d == 0);
}

Point scalesOf(const Matrix& matrix)
{
    return {std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d)};
}

Matrix mapping(const Rect& from, const Rect& to)
{
    // The first rectangle must have a width and a height other than 0, as both are divided by. A
    // negative one mirrors.
    return Matrix{}
        .translated(-from.x, -from.y)
        .scaled(to.width / from.width, to.height / from.height)
        .translated(to.x, to.y);
}

Rect touchedPixels(const Rect& rect)
{
    // Without the tolerance, a right edge at 10.0000001 would take in another column.
    const double left = std::floor(rect.x + TOLERANCE), top = std::floor(rect.y + TOLERANCE);
    return {left, top, std::ceil(rect.right() - TOLERANCE) - left, std::ceil(rect.bottom() - TOLERANCE) - top};
}

Rect nearestPixels(const Rect& rect)
{
    Rect snapped = rect;
    snap(snapped.x, snapped.width);
    snap(snapped.y, snapped.height);
    return snapped;
}

} // namespace glimmora
