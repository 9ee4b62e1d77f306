/*
 * Shows a 3D scene as part of the stage. render() only notes that a frame is due and at what size;
 * the drawing happens when the compositor calls on the Frames object that paint() hands over.
 * renderToPicture() draws at once into a target of its own and leaves the frame on show alone.
 */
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
    // If the renderer declines, nothing becomes due and the frame before stays.
    if (!gpu().ready() || !renderer->startFrame(frame()))
        return;
    // The stage counts whole units, so its size times the density can miss the surface's by a pixel or two.
    const Stage& stage = *Stage::singleton;
    if (width_ == stage.stageWidth() && height_ == stage.stageHeight())
        frames_.due(stage.surfaceSize().pixelWidth, stage.surfaceSize().pixelHeight);
    else
        frames_.due(toInt(std::ceil(width_ * stage.density())), toInt(std::ceil(height_ * stage.density())));
}

std::shared_ptr<Picture> View3D::renderToPicture(int width, int height)
{
    if (!gpu().ready())
        throw std::runtime_error("No picture can be taken while the graphics context is lost");
    RenderTarget target({.depth = true});
    target.resize(width, height);
    draw(target);
    return std::make_shared<Picture>(target.read());
}

void View3D::draw(const Destination& destination)
{
    // Set anew for each drawing, as the surface and a picture may differ in shape. The floor of 1
    // avoids dividing by zero.
    camera->lens->aspectRatio =
        static_cast<double>(std::max(destination.width(), 1)) / std::max(destination.height(), 1);
    renderer->render(frame(), destination);
}

SceneFrame View3D::frame() const
{
    return {*scene, *camera, {backgroundColor, background.get(), backgroundAlpha}};
}

void View3D::paint(Painter& painter) const
{
    painter.drawGpu(frames_, localBounds());
}

void View3D::Frames::due(int width, int height)
{
    // Shared by all views, so no two frames get the same revision.
    static std::uint64_t latest = 0;
    width_ = width;
    height_ = height;
    pending_ = true;
    revision_ = ++latest;
}

void View3D::Frames::drawOnSurface()
{
    if (!pending_)
        return inTarget().copyToSurface();
    // After a frame goes straight to the surface, the target does not hold it. Asked again with
    // nothing due, inTarget() draws it once more and keeps it, and later calls just copy.
    pending_ = kept_ = false;
    view_.draw(Destination::surface(width_, height_));
}

const RenderTarget& View3D::Frames::inTarget()
{
    // A frame drawn onto the surface has gone with it, and so the moment is drawn again to stay on show.
    if (pending_ || !kept_ || !target_.live()) {
        target_.resize(width_, height_);
        view_.draw(target_);
        pending_ = false;
        kept_ = true;
    }
    return target_;
}

} // namespace glimmora
