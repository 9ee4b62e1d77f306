#pragma once

#include "common/Image.h"
#include "faces/sculpt/Head.h"

namespace glimmora::tools {

/// The depth of the face alone, black around it, on the grid of the face template.
Image makeDepthMap(const Head& head);

/// A square, warm-toned print of the portrait.
Image makePhotograph(const Sheet& portrait);

} // namespace glimmora::tools
