#pragma once

#include "engine/particles/ParticleFieldSamples.h"
#include "foundation/records/LayerData.h"
#include "platform/Pending.h"

#include <glm/mat4x4.hpp>

namespace glimmora {

/// A layer's record, joined to its particles. Edits to the record show at once, but for those to its file and its
/// sampling settings, which wait for update(). There must be a ParticleFieldManager.
class LayerBuffer : public Owner {
public:
    /// The multipliers of red, green, blue and alpha, then their offsets.
    using Colours = std::array<double, 8>;

    explicit LayerBuffer(std::shared_ptr<LayerData> data);

    /// Asks for the layer's file, and takes its sampling: at once if it has been made before, or else once the file
    /// is there and the sampling has been made, between frames. A failure is reported, and leaves the sampling that
    /// the layer had.
    void update();

    const std::shared_ptr<LayerData>& data() const { return data_; }
    /// None until a sampling has succeeded.
    const std::shared_ptr<ParticleFieldSamples>& particleFieldSamples() const { return particleFieldSamples_; }
    /// Whether those particles are of the user's face rather than of the layer's own file. It changes with them, and
    /// so it can lag behind the face being installed or dropped while the new sampling is on its way.
    bool drawsUserFace() const { return drawsUserFace_; }

    /// How far it has faded in, 0 to 1.
    double life() const { return life_; }
    void setLife(double life);

    glm::dmat4 localTransform() const;
    /// Dimmed by `alpha` and by its life. A `hue` of 1 is a full turn.
    Colours getColorTransform(double alpha = 1, double hue = 0) const;

private:
    void takeSamples();
    void setSamples(std::shared_ptr<ParticleFieldSamples> samples, bool userFace);

    std::shared_ptr<LayerData> data_;
    std::shared_ptr<ParticleFieldSamples> particleFieldSamples_;
    bool drawsUserFace_ = false;
    PendingPtr sampling_;
    double life_ = 0;
};

} // namespace glimmora
