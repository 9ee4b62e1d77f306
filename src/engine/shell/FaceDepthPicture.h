#pragma once

#include "runtime/picture/Picture.h"

namespace glimmora {

/// The depth picture for a face picture of that size: the generic depth map, stretched over all of it and turned a
/// quarter clockwise, as face pictures are.
std::shared_ptr<Picture> faceDepthPicture(int width, int height);

} // namespace glimmora
