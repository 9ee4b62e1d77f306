#pragma once

#include "runtime/display/Filters.h"

namespace glimmora {

/// A blur in pixels, within what the GPU is asked to do.
struct PixelBlur {
    PixelBlur(double blurX, double blurY, int quality, double density);

    Point size; ///< 1, or less, changes nothing
    int passes;
};

/// False for a filter that would leave the picture as it is.
bool hasEffect(const Filter& filter, double density);
/// How many whole pixels a filter spreads its input by, each way.
Point reachOf(const Filter& filter, double density);

} // namespace glimmora
