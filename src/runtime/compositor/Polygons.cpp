#include "runtime/compositor/Polygons.h"

#include <stb/stb_truetype.h>

#include <algorithm>

namespace glimmora {

std::shared_ptr<const Picture> rasterise(const PlacedPolygon& polygon)
{
    // The glyph rasteriser takes 16-bit corners, so they are counted in the finest steps that fit.
    double furthest = 1;
    for (const Point corner : polygon.corners)
        furthest = std::max({furthest, std::abs(corner.x), std::abs(corner.y)});
    const double step = furthest / std::numeric_limits<short>::max();

    std::vector<stbtt_vertex> outline;
    for (const Point corner : polygon.corners) {
        stbtt_vertex vertex{};
        vertex.x = toInt<short>(roundHalfUp(corner.x / step));
        vertex.y = toInt<short>(roundHalfUp(corner.y / step));
        vertex.type = outline.empty() ? STBTT_vmove : STBTT_vline;
        outline.push_back(vertex);
    }

    const int width = toInt(polygon.size.x), height = toInt(polygon.size.y);
    Bytes coverage(static_cast<std::size_t>(width) * height);
    stbtt__bitmap bitmap{width, height, width, coverage.data()};
    const auto scale = static_cast<float>(step);
    stbtt_Rasterize(&bitmap, 1, outline.data(), static_cast<int>(outline.size()), scale, scale, 0, 0, 0, 0, 0, nullptr);

    Bytes rgba(coverage.size() * 4, 255);
    for (std::size_t i = 0; i < coverage.size(); ++i)
        rgba[4 * i + 3] = coverage[i];
    return std::make_shared<Picture>(Pixels{width, height, std::move(rgba)});
}

} // namespace glimmora
