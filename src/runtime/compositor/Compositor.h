#pragma once

#include "runtime/compositor/Easel.h"
#include "runtime/compositor/Recorder.h"

namespace glimmora {

/// Draws the stage on the surface. It compares each frame with the last, and repeats no work that still holds.
/// It serves one GL context.
class Compositor {
public:
    /// False if there is no context, or if the surface shows this picture already.
    bool draw(const Stage& stage);
    /// The surface has lost its picture.
    void invalidate() { shown_.reset(); }

private:
    void drawSurface(const DrawList& items, const SurfaceSize& size, GpuDrawing* onSurface);
    static GpuDrawing* surfaceDrawing(const DrawList& items, const SurfaceSize& size);
    void prepareLayers(const DrawList& items, const DrawItem* onSurface = nullptr);
    Sheet drawLayer(const Layer& layer);
    Sheet drawSheet(const DrawList& items, Point size);

    void drawItem(const DrawItem& item);
    void draw(const FlatFill&, const DrawItem& item);
    void draw(const BoxFill& box, const DrawItem& item);
    void draw(const PictureFill& fill, const DrawItem& item);
    void draw(const GpuFill& fill, const DrawItem& item);
    void draw(const Layer& layer, const DrawItem& item);
    void drawTexture(const DrawItem& item, const Matrix& toTexture);

    Recorder recorder_;
    Easel easel_;
    FrameCache<Layer, Sheet> layers_;
    // Of the frame that is being drawn:
    std::unordered_map<const Layer*, Sheet> sheets_;
    std::unordered_map<const GpuDrawing*, const RenderTarget*> drawings_;
    std::optional<DrawList> shown_;
};

} // namespace glimmora
