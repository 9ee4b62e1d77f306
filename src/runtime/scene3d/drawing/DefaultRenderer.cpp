#include "runtime/scene3d/drawing/DefaultRenderer.h"

#include "runtime/gpu/Gpu.h"

namespace glimmora {

void DefaultRenderer::render(const SceneFrame& frame, RenderTarget& target)
{
    gpu().drawTo(target);
    backdrop_.draw(frame.backdrop, *frame.camera.lens);
    draw(frame, target);
}

void DefaultRenderer::draw(const SceneFrame& frame, const RenderTarget& target)
{
    meshes_.draw(frame.scene, frame.camera, {target.width(), target.height()});
}

} // namespace glimmora
