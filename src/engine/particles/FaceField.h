#pragma once

#include "engine/particles/FieldFile.h"
#include "runtime/picture/Picture.h"

namespace glimmora {

/// A record for every cell at which `depth` has something, `scale` cells to a pixel, or fewer where that many would not
/// fit a field. The depth is the blue channel. The colour picture is taken upside down.
FieldFrame faceField(const Picture& colour, const Picture& depth, double scale);

} // namespace glimmora
