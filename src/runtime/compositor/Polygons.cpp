/*
 * Draws a polygon into a picture of its own with the font library's rasteriser. The corners are
 * first cut to the picture's bounds, then turned into 16-bit steps as an outline, and the coverage
 * that comes back becomes the alpha of white pixels. The picture's size must be in whole pixels
 * and above zero, since the step is derived from it.
 */
#include "runtime/compositor/Polygons.h"

#include <stb/stb_truetype.h>

#include <algorithm>

namespace glimmora {
namespace {

using Corners = std::vector<Point>;

/// Cuts off the part whose coordinate is more than `side` (`direction` 1), or less (-1).
Corners cut(const Corners& corners, double Point::*axis, double side, double direction)
{
    const auto inside = [&](Point corner) { return (corner.*axis - side) * direction <= 0; };
    Corners kept;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The last corner is followed by the first, which closes the polygon.
        const Point from = corners[i], to = corners[(i + 1) % corners.size()];
        if (inside(from))
            kept.push_back(from);
        // An edge from -2 to 6 cut at 0 is crossed a quarter of the way along. The coordinate is
        // then set to the side itself, so that rounding cannot leave it outside.
        if (inside(from) != inside(to))
            kept.emplace_back(from + (to - from) * ((side - from.*axis) / (to.*axis - from.*axis))).*axis = side;
    }
    return kept;
}

} // namespace

std::shared_ptr<const Picture> rasterise(const PlacedPolygon& polygon)
{
    // The glyph rasteriser takes corners that lie in its picture, as 16-bit numbers: the finest steps that fit.
    Corners corners = polygon.corners;
    for (const auto axis : {&Point::x, &Point::y})
        corners = cut(cut(corners, axis, 0, -1), axis, polygon.size.*axis, 1);
    // The longer side spans all 32767 steps, so the largest coordinate still fits.
    const double step = std::max(polygon.size.x, polygon.size.y) / std::numeric_limits<short>::max();

    std::vector<stbtt_vertex> outline;
    for (const Point corner : corners) {
        stbtt_vertex vertex{};
        vertex.x = toInt<short>(roundHalfUp(corner.x / step));
        vertex.y = toInt<short>(roundHalfUp(corner.y / step));
        // The last corner needs no line back to the first, as the rasteriser closes the outline
        // itself.
        vertex.type = outline.empty() ? STBTT_vmove : STBTT_vline;
        outline.push_back(vertex);
    }

    const int width = toInt(polygon.size.x), height = toInt(polygon.size.y);
    Bytes coverage(static_cast<std::size_t>(width) * height);
    stbtt__bitmap bitmap{width, height, width, coverage.data()};
    const auto scale = static_cast<float>(step);
    // The scale turns steps back into pixels. Nothing is inverted, so row 0 stays at the top.
    stbtt_Rasterize(&bitmap, 1, outline.data(), static_cast<int>(outline.size()), scale, scale, 0, 0, 0, 0, 0, nullptr);

    Bytes rgba(coverage.size() * 4, 255);
    for (std::size_t i = 0; i < coverage.size(); ++i)
        rgba[4 * i + 3] = coverage[i];
    return std::make_shared<Picture>(Pixels{width, height, std::move(rgba)});
}

} // namespace glimmora
