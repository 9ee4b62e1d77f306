#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/GpuDrawing.h"
#include "runtime/scene3d/drawing/DefaultRenderer.h"

namespace glimmora {

/// Shows a scene on the stage. It shows the frame that it was told to render last, and draws it only once it is
/// shown: where it covers the whole surface, straight onto that.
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

    /// Has the next picture of the stage show the scene as it is then, at the stage's density.
    void render();
    /// Renders one frame of that many pixels and gives it as an opaque picture. The frame on show stays as it is.
    /// Throws while the GPU context is lost.
    std::shared_ptr<Picture> renderToPicture(int width, int height);

    Rect localBounds() const override { return {0, 0, width_, height_}; }
    void paint(Painter& painter) const override;

private:
    /// The frames on show, drawn when the compositor asks for them.
    class Frames final : public GpuDrawing {
    public:
        explicit Frames(View3D& view) : view_(view) {}

        /// The next one is to be drawn at that size.
        void due(int width, int height);

        std::uint64_t revision() const override { return revision_; }
        int pixelWidth() const override { return width_; }
        int pixelHeight() const override { return height_; }
        void drawOnSurface() override;
        const RenderTarget& inTarget() override;

    private:
        View3D& view_;
        std::uint64_t revision_ = 0;
        int width_ = 1;
        int height_ = 1;
        bool pending_ = false;
        bool kept_ = false; ///< whether the target holds the frame on show
        RenderTarget target_{{.depth = true}};
    };

    void draw(const Destination& destination);
    SceneFrame frame() const;

    double width_;
    double height_;
    mutable Frames frames_{*this};
};

} // namespace glimmora
