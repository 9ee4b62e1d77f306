#pragma once

#include "engine/particles/ParticleFieldBufferFrame.h"
#include "engine/render/programs/ProgramBasic.h"
#include "engine/render/programs/ProgramGlimmora.h"
#include "engine/render/uploaders/AnimatedEffectSettingsUploader.h"
#include "engine/render/uploaders/AudioFFTUploader.h"
#include "engine/render/uploaders/CameraParticlesProjectorUploader.h"
#include "engine/render/uploaders/MotionTimeUploader.h"
#include "engine/render/uploaders/ParticleTriangleUploader.h"
#include "engine/render/uploaders/TextureUploader.h"

namespace glimmora {

/// The GPU's side of drawing particles: the two programs, and the uploaders that fill their registers.
/// A frame calls begin, and then for each layer the four setters and draw.
class ParticlePass {
public:
    ParticlePass();

    /// Changes between the main and the debug program.
    void swapProgram() { debugging_ = !debugging_; }

    /// Particles add their light to the picture. What has been drawn hides them; they hide nothing.
    void begin(double particleSize);

    void place(const Camera3D& camera, const Camera3D& projector, const glm::dmat4& transform,
               const ObjectContainer3D* parent);
    void setBars(double offset, double scale);
    /// While `paused`, these two keep to the time at which they were last called without.
    void setEffects(const EffectAmounts& amounts, double persistance, bool supress, bool paused);
    void setMotion(glm::dvec4 speeds, bool paused);

    /// Each pass pushes the particles further along their normals.
    void draw(ParticleFieldBufferFrame& frame, const std::array<double, 8>& colourTransform, int passes);

private:
    ProgramGlimmora mainProgram_;
    ProgramBasic debugProgram_;
    bool debugging_ = false;
    GpuProxy proxy_;

    ParticleTriangleUploader corners_;
    AudioFFTUploader bands_;
    TextureUploader photograph_;
    TextureUploader sprite_;
    VectorUploader particleScale_;
    CameraParticlesProjectorUploader cameras_;
    VectorUploader bars_;
    AnimatedEffectSettingsUploader effects_;
    MotionTimeUploader motion_;
    VectorUploader colourTransform_;
    VectorUploader passes_;
};

} // namespace glimmora
