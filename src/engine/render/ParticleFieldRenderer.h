#pragma once

#include "engine/render/BitmapDataEvent.h"
#include "engine/render/PresetBuffer.h"
#include "runtime/scene3d/drawing/DefaultRenderer.h"

namespace glimmora {

class ParticlePass;
class TileLens;

/// The renderer of the 3D view: the scene, and then every live layer of particles.
/// It draws neither before the music player's first analysis.
class ParticleFieldRenderer : public DefaultRenderer, public Reflected {
public:
    /// The frames of a particle field in a millisecond.
    static constexpr double FRAMESPERMILLISECOND = 0.03;

    /// `collect` gives the layers of a frame, or none; `suppress` says whether their effects are held down.
    ParticleFieldRenderer(std::function<const LayerBuffers*()> collect, std::shared_ptr<Camera3D> projector,
                          std::function<bool()> suppress, std::shared_ptr<TileLens> tileLens);
    ~ParticleFieldRenderer() override;

    /// The space that the layers are placed in. May be none.
    std::shared_ptr<ObjectContainer3D> particleFieldParent;
    /// The layer whose placement every layer takes while the user's face is shown.
    void setCustomDataBuffer(std::shared_ptr<LayerBuffer> buffer) { customDataBuffer_ = std::move(buffer); }

    /// Freezes the swell of the effects and their slow motion. The particles still follow the music.
    bool pauseEffects = false;
    /// Draws every particle, and draws it in its place.
    bool supressEffects = false;

    /// From one pass for each layer at 0, to all of the layer's passes at 1.
    double qualityScale = 0;
    double qualityScaleStep = 0.01;
    void qualityBump(bool up);

    // What the sliders set.
    double userParticleSize = 1;
    double userEffects = 1;
    /// The hue turns by its distance from colorSliderOffset; 1 is a full turn.
    double userColour = 0;
    double colorSliderOffset = 0;

    /// Arms a capture of at least that size, in whole tiles. The view's next frame sends a BitmapDataEvent for each
    /// super tile and then Event::COMPLETE, and leaves the view's frame as it was.
    void renderHighRes(int width, int height);
    bool highRes = false;
    /// Super tiles to a side.
    int superScale = 1;
    /// An armed capture waits until this is set, and meanwhile the view's frame stays as it was. Nothing is written
    /// to it.
    std::optional<std::string> destinationFileName;

    bool startFrame(const SceneFrame& frame) override;
    /// The flags and the numbers.
    Property property(std::string_view name) override;

protected:
    void draw(const SceneFrame& frame, const Destination& target) override;

private:
    void drawLayer(const LayerBuffer& layer, const Camera3D& camera);
    void capture(SceneFrame frame);

    std::function<const LayerBuffers*()> collect_;
    std::shared_ptr<Camera3D> projector_;
    std::function<bool()> suppress_;
    std::shared_ptr<TileLens> tileLens_;
    std::shared_ptr<LayerBuffer> customDataBuffer_;
    std::unique_ptr<ParticlePass> particles_;
};

} // namespace glimmora
