#include "runtime/scene3d/View3D.h"

#include "runtime/display/Painter.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/Gpu.h"

#include <stdexcept>

namespace glimmora {

View3D::View3D(std::shared_ptr<ObjectContainer3D> scene, std::shared_ptr<Camera3D> camera,
               std::shared_ptr<DefaultRenderer> renderer)
    : scene(std::move(scene)), camera(std::move(camera)), renderer(std::move(renderer)),
      width_(Stage::singleton->stageWidth()), height_(Stage::singleton->stageHeight())
{
}

void View3D::render()
{
    if (!gpu().ready())
        return;
    // The stage counts whole units, so its size times the density can miss the surface's by a pixel or two.
    const Stage& stage = *Stage::singleton;
    if (width_ == stage.stageWidth() && height_ == stage.stageHeight())
        renderInto(target_, stage.surfaceSize().pixelWidth, stage.surfaceSize().pixelHeight);
    else
        renderInto(target_, toInt(std::ceil(width_ * stage.density())), toInt(std::ceil(height_ * stage.density())));
}

std::shared_ptr<Picture> View3D::renderToPicture(int width, int height)
{
    if (!gpu().ready())
        throw std::runtime_error("No picture can be taken while the graphics context is lost");
    RenderTarget target({.depth = true});
    renderInto(target, width, height);
    return std::make_shared<Picture>(target.read());
}

void View3D::renderInto(RenderTarget& target, int width, int height)
{
    target.resize(width, height);
    camera->lens->aspectRatio = static_cast<double>(std::max(width, 1)) / std::max(height, 1);
    renderer->render({*scene, *camera, {backgroundColor, background.get(), backgroundAlpha}}, target);
}

void View3D::paint(Painter& painter) const
{
    painter.drawTarget(target_, localBounds());
}

} // namespace glimmora
