#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/scene3d/drawing/DefaultRenderer.h"

namespace glimmora {

/// Shows a scene on the stage. It keeps the frame that it rendered last, and renders only when told to.
class View3D : public DisplayObject {
public:
    /// The view starts at the stage's size.
    View3D(std::shared_ptr<ObjectContainer3D> scene, std::shared_ptr<Camera3D> camera,
           std::shared_ptr<DefaultRenderer> renderer);

    const std::shared_ptr<ObjectContainer3D> scene;
    std::shared_ptr<Camera3D> camera;
    const std::shared_ptr<DefaultRenderer> renderer;

    Rgb backgroundColor = BLACK;
    /// Covers the view without distortion, over the colour. May be none.
    std::shared_ptr<BitmapTexture> background;
    /// The opacity of that picture.
    double backgroundAlpha = 1;

    /// Its size in stage units. Setting one changes what the camera sees; it scales nothing.
    double width() const override { return width_; }
    double height() const override { return height_; }
    void setWidth(double width) override { width_ = width; }
    void setHeight(double height) override { height_ = height; }

    /// Renders one frame, at the stage's density.
    void render();
    /// Renders one frame of that many pixels and gives it as an opaque picture. The frame on show stays as it is.
    /// Throws while the GPU context is lost.
    std::shared_ptr<Picture> renderToPicture(int width, int height);

    Rect localBounds() const override { return {0, 0, width_, height_}; }
    void paint(Painter& painter) const override;

private:
    void renderInto(RenderTarget& target, int width, int height);

    double width_;
    double height_;
    RenderTarget target_{{.depth = true}};
};

} // namespace glimmora
