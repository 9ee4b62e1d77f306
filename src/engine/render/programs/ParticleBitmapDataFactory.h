#pragma once

#include "runtime/picture/Picture.h"

namespace glimmora {

struct ParticleBitmapDataFactory {
    /// The sprite of a particle: a sharp white disc in a soft halo, placed to fit the particle's triangle.
    /// `core` is the disc's share of the halo's radius; the halo is white at 1, and otherwise nearly black.
    static std::shared_ptr<Picture> getCircleBitmapData(int size, double core = 1);
};

} // namespace glimmora
