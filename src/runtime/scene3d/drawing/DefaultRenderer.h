#pragma once

#include "runtime/gpu/RenderTarget.h"
#include "runtime/scene3d/drawing/BackdropPass.h"
#include "runtime/scene3d/drawing/MeshPass.h"

namespace glimmora {

/// What one frame shows.
struct SceneFrame {
    const ObjectContainer3D& scene;
    const Camera3D& camera;
    Backdrop backdrop;
};

/// Draws the frames of a view.
class DefaultRenderer : public EventDispatcher {
public:
    /// The whole of a frame: the backdrop, then the draw step. The target must have a depth buffer.
    virtual void render(const SceneFrame& frame, RenderTarget& target);

protected:
    /// The draw step: the scene's meshes, into the target that the GPU is drawing to.
    virtual void draw(const SceneFrame& frame, const RenderTarget& target);

private:
    BackdropPass backdrop_;
    MeshPass meshes_;
};

} // namespace glimmora
