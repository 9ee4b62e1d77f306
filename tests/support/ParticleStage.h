#pragma once

#include "audio/MusicPlayer.h"
#include "engine/render/ParticleFieldManager.h"
#include "engine/scene/TileLens.h"
#include "foundation/config/GlobalSettings.h"
#include "runtime/scene3d/View3D.h"

namespace glimmora {

/// The least that draws particles: a view with the manager's renderer, and a player whose bands are all lit.
struct ParticleStage {
    static constexpr double FIELD_OF_VIEW = 42;

    explicit ParticleStage(Stage& stage)
        : lens(make<TileLens>(stage, FIELD_OF_VIEW)),
          manager(make<ParticleFieldManager>(settings.particleFieldPath, projector, lens)),
          view(stage.add<View3D>(make<ObjectContainer3D>(), make<Camera3D>(lens), manager->renderer()))
    {
    }

    ParticleFieldRenderer& renderer() { return *manager->renderer(); }

    /// Runs the layers' fades to their ends.
    void finishFades()
    {
        for (int frame = 0; frame <= 1 / ParticleFieldManager::LIFESPEED; ++frame)
            manager->collectLayerBuffersToRender();
    }

    GlobalSettings settings;
    std::shared_ptr<MusicPlayer> player = make<MusicPlayer>("", MusicPlayer::MODE_FULL_ON);
    std::shared_ptr<Camera3D> projector = make<Camera3D>();
    std::shared_ptr<TileLens> lens;
    std::shared_ptr<ParticleFieldManager> manager;
    std::shared_ptr<View3D> view;
};

} // namespace glimmora
