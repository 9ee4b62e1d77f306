#pragma once

#include "common/Image.h"
#include "headphones/designs/Design.h"

namespace glimmora::tools {

/// A tangent-space normal map of the grain, green up, that repeats without a seam.
Image normalMap(Grain grain);

} // namespace glimmora::tools
