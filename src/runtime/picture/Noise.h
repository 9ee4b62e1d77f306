#pragma once

#include "runtime/picture/Picture.h"

namespace glimmora {

/// An opaque picture of fractal Perlin noise round mid-grey, each of red, green and blue with noise of its own.
/// `baseX` and `baseY` are the size in pixels of the coarsest octave.
Picture fractalNoise(int width, int height, double baseX, double baseY, int octaves, int seed);

} // namespace glimmora
