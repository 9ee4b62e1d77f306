#pragma once

#include "runtime/picture/Picture.h"

namespace glimmora {

/// A polygon in pixels, and the size of the picture that shows it.
struct PlacedPolygon {
    std::vector<Point> corners;
    Point size;

    bool operator==(const PlacedPolygon&) const = default;
};

/// The polygon in white, with smooth edges, on a clear ground.
std::shared_ptr<const Picture> rasterise(const PlacedPolygon& polygon);

} // namespace glimmora
