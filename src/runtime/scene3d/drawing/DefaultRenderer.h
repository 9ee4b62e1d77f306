#pragma once

#include "runtime/scene3d/graph/Camera3D.h"
#include "runtime/scene3d/shading/BitmapTexture.h"

namespace glimmora {

/// Draws the frames of a view.
class DefaultRenderer : public EventDispatcher {};

} // namespace glimmora
