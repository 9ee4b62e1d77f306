#pragma once

#include "engine/assets/Assets.h"

namespace glimmora {

/// The two pictures that are part of the application itself, and so need no bundle.
struct Images {
    /// The photograph that the renderer's debug program samples.
    static const Symbol& highResPhotoData() { return Assets::get("highResPhotoData"); }
    /// The depth map of a generic upright face. Its blue channel is the depth.
    static const Symbol& FaceDepth() { return Assets::get("FaceDepth"); }
};

} // namespace glimmora
