#pragma once

#include "runtime/display/Filters.h"
#include "runtime/gpu/Texture.h"

namespace glimmora {

class GpuDrawing;
struct DrawItem;

/// What a frame or a layer shows, from the bottom up, in pixels. Equal lists give equal pictures.
using DrawList = std::vector<DrawItem>;

/// One colour over the whole of the item's area.
struct FlatFill {
    bool operator==(const FlatFill&) const = default;
};

/// A smooth-edged box, centred on the source's origin.
struct BoxFill {
    Point halfSize;
    double cornerRadius;

    bool operator==(const BoxFill&) const = default;
};

struct PictureFill {
    std::shared_ptr<const Picture> picture;
    std::uint64_t revision;
    Sampling::Filter filter;

    bool operator==(const PictureFill&) const = default;
};

/// Opaque pixels that their object draws on the GPU itself, the bottom row at v = 0.
struct GpuFill {
    GpuDrawing* drawing;
    std::uint64_t revision;

    bool operator==(const GpuFill&) const = default;
};

/// Content that is drawn off screen first, to be filtered or masked.
struct Layer {
    Point size;
    DrawList content;
    DrawList mask;
    std::vector<Filter> filters;
    std::vector<std::uint64_t> mapRevisions;
    double density = 1;
    Point objectCorner; ///< what displacement maps are placed from

    bool operator==(const Layer&) const;
};

struct DrawItem {
    using Source = std::variant<FlatFill, BoxFill, PictureFill, GpuFill, Layer>;

    Rect area;       ///< the whole pixels that it touches, already clipped
    Matrix toSource; ///< from pixels, counted from the area's corner, to the source's coordinates
    ColorTransform colour;
    Source source;

    bool operator==(const DrawItem&) const = default;
};

inline bool Layer::operator==(const Layer& other) const
{
    return size == other.size && filters == other.filters && mapRevisions == other.mapRevisions &&
           density == other.density && objectCorner == other.objectCorner && content == other.content &&
           mask == other.mask;
}

/// The rectangle round all of the items.
inline Rect extentOf(const DrawList& items)
{
    Rect extent;
    for (const DrawItem& item : items)
        extent = extent.united(item.area);
    return extent;
}

/// Whether nothing shows through the item anywhere in its area.
inline bool isOpaque(const DrawItem& item)
{
    const bool solid = std::holds_alternative<FlatFill>(item.source) || std::holds_alternative<GpuFill>(item.source);
    return solid && item.colour.multiplier[3] + item.colour.offset[3] / 255 >= 1;
}

} // namespace glimmora
