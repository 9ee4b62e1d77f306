#pragma once

#include "runtime/picture/Picture.h"

namespace glimmora {

class View3D;

/// A fresh frame of the view with the brand's logo in its top right corner: 800 × 600 in the desktop flavour, and
/// otherwise of the view's own size. None while the GPU context is lost.
std::shared_ptr<Picture> takeSnapshot(View3D& view);

/// The small picture that goes with a share link.
std::shared_ptr<Picture> thumbnailOf(const Picture& snapshot);

} // namespace glimmora
