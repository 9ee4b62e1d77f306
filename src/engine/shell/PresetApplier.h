#pragma once

#include "foundation/records/PresetData.h"

namespace glimmora {

class BGManager;
class HeadContainer;
class ParticleFieldManager;
class PointLight;

/// Everything that a preset has a say in.
struct PresetApplier {
    ParticleFieldManager& particles;
    HeadContainer& head;
    BGManager& backgrounds;
    PointLight& light;

    /// Starts all of them on their way to the preset's look. What shows that already stays as it is.
    void apply(const std::shared_ptr<PresetData>& preset) const;
};

} // namespace glimmora
