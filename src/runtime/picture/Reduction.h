#pragma once

#include "platform/PictureCodec.h"

namespace glimmora {

/// The least whole factor by which a picture must shrink so that neither side exceeds `maxSide`.
int reductionFactor(int width, int height, int maxSide);
/// A side of a picture once it has shrunk by that factor: a part of a square at the edge still makes a pixel.
int reducedSide(int side, int factor);

/// A picture of `width` × `height` in which each pixel is the mean of a square of `step` × `step` pixels of `source`,
/// as much of it as lies in `source`. Transparent pixels lend no colour. A step need not be whole.
Pixels reducedBySteps(const Pixels& source, int width, int height, double step);
/// The pixels themselves if neither side exceeds `maxSide`. Otherwise smaller by `reductionFactor`.
Pixels reducedToFit(Pixels source, int maxSide);

} // namespace glimmora
