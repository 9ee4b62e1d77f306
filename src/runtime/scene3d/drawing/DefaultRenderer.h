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
    /// The whole of a frame: the backdrop, then the draw step. A target must have a depth buffer, as the surface has.
    void render(const SceneFrame& frame, const Destination& target);
    /// Asked for each frame that a view is told to render, before any of it is drawn. False has the view go on
    /// showing the frame before, as the renderer has taken the moment for drawing of its own.
    virtual bool startFrame(const SceneFrame&) { return true; }

protected:
    /// The draw step: the scene's meshes, onto what the GPU is drawing to.
    virtual void draw(const SceneFrame& frame, const Destination& target);

private:
    BackdropPass backdrop_;
    MeshPass meshes_;
};

} // namespace glimmora
