#pragma once

#include "runtime/picture/Picture.h"

namespace glimmora {

/// The photo itself if neither side exceeds `maxSide`. Otherwise a copy, smaller by the least whole factor that fits,
/// in which each pixel is the mean of a square. It is many times faster than a smooth draw.
std::shared_ptr<const Picture> reducedToFit(std::shared_ptr<const Picture> photo, int maxSide);

} // namespace glimmora
