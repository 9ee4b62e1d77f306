#pragma once

#include "engine/particles/ParticleFieldEvent.h"
#include "engine/render/ParticleFieldRenderer.h"
#include "platform/Network.h"
#include "runtime/core/Run.h"

#include <deque>
#include <map>

namespace glimmora {

/// Stands between the presets and the renderer: fetches particle files, one at a time and each until it has come, and
/// fades the layers in and out as presets come and go.
class ParticleFieldManager : public Owner, public Reflected, public Singleton<ParticleFieldManager> {
public:
    using Files = std::map<std::string, std::shared_ptr<ParticleFieldBuffer>>;

    /// The change of a layer's life in one rendered frame.
    static constexpr double LIFESPEED = 0.1;

    ParticleFieldManager(std::string particleFieldPath, std::shared_ptr<Camera3D> projector,
                         std::shared_ptr<TileLens> tileLens);

    /// Draws the preset's current layer alone, at full strength.
    bool isolateCurrentLayer = false;
    /// Holds the effects at the floor of their swell.
    bool supressCrazyEffects = false;

    const std::shared_ptr<ParticleFieldRenderer>& renderer() const { return renderer_; }

    /// None before the first preset.
    const PresetBuffer* currentPresetBuffer() const { return currentPresetBuffer_.get(); }
    /// A new preset cross-fades with the old one; the same one again brings its layers up to date.
    void setCurrentPresetData(std::shared_ptr<PresetData> preset);
    /// The layer whose placement every layer takes while the user's face is shown.
    void setCustomLayerData(std::shared_ptr<LayerData> layer);

    /// The request for a file, which sends Event::COMPLETE once the file is in the cache; none if it is there already.
    /// A failure is reported and then forgotten: its request stays silent, and the next call asks for the file again.
    std::shared_ptr<EventDispatcher> load(const std::string& url);
    const Files& particleFieldBuffersByURL() const { return particleFieldBuffersByURL_; }

    void onNewParticleField(const ParticleFieldEvent& event);

    /// Moves every fade on by one frame, and gives the layers to draw, or none. The list is good until the next call.
    const LayerBuffers* collectLayerBuffersToRender();
    bool getTrueIfSupressEffects() const { return supressCrazyEffects; }

    /// The two flags, and the link "renderer".
    Property property(std::string_view name) override;

private:
    void wakeLoader();
    void arrived(HttpReply reply);

    std::shared_ptr<ParticleFieldRenderer> renderer_;
    std::string particleFieldPath_;
    bool loading_ = false;
    std::string currentURL_;
    std::deque<std::string> particleFieldURLQueue_;
    std::map<std::string, std::shared_ptr<EventDispatcher>> loadersByURL_;
    Files particleFieldBuffersByURL_;

    std::unique_ptr<PresetBuffer> currentPresetBuffer_;
    std::shared_ptr<LayerBuffer> customLayer_;
    /// In the order in which they joined.
    LayerBuffers layersToRender_;
    LayerBuffers isolated_;
};

} // namespace glimmora
