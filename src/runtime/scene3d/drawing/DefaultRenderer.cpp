/*
 * Draws a frame in fixed order: the backdrop activates and clears the target, and the meshes then
 * go on top.
 */
#include "runtime/scene3d/drawing/DefaultRenderer.h"

namespace glimmora {

void DefaultRenderer::render(const SceneFrame& frame, const Destination& target)
{
    backdrop_.draw(frame.backdrop, *frame.camera.lens, target);
    draw(frame, target);
}

void DefaultRenderer::draw(const SceneFrame& frame, const Destination& target)
{
    meshes_.draw(frame.scene, frame.camera, {target.width(), target.height()});
}

} // namespace glimmora
