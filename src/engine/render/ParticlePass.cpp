/*
 * Holds the GPU state for drawing particles and issues the draw calls. begin chooses the program
 * and uploads what all layers share; the setters then overwrite the registers that differ from
 * layer to layer, and draw sends the particles with whatever the registers hold at that moment.
 * Everything goes through one proxy, so a value that is not set again carries over from the layer
 * before.
 */
#include "engine/render/ParticlePass.h"

#include "engine/assets/Images.h"
#include "engine/render/GLBlendmodePresets.h"
#include "engine/render/programs/ParticleBitmapDataFactory.h"
#include "engine/render/programs/Registers.h"

namespace glimmora {
namespace {

constexpr int SPRITE_SIZE = 32;
/// How far a spike or a wiggle of strength 1 reaches, in layer units.
constexpr double REACH = 100;
/// A particle on a steeper surface does not spike.
constexpr double LEAST_FLATNESS = 0.8;

} // namespace

ParticlePass::ParticlePass()
    : corners_(registers::CORNERS), bands_(registers::BAND_HEADER, registers::BANDS),
      photograph_(Images::highResPhotoData().picture(), registers::PHOTOGRAPH_SAMPLER),
      sprite_(ParticleBitmapDataFactory::getCircleBitmapData(SPRITE_SIZE), registers::SPRITE_SAMPLER),
      particleScale_(registers::PARTICLE_SCALE), cameras_(registers::MODEL, registers::BILLBOARD, registers::PROJECTOR),
      bars_(registers::BARS), effects_(registers::EFFECTS), motion_(registers::MOTION, 2),
      colourTransform_(registers::COLOUR_TRANSFORM, 2, ProgramType::Fragment), passes_(registers::PASS)
{
    // The first register scales the displacement about 1, and the second shifts the wiggle's phase.
    motion_.setValueMultipliers({0.5, 0.5, 5, 0.15, 50, 50, 500, 10});
    motion_.setValueOffsets({1, 1, 1, 1, 0, 0, 0, 0});
}

void ParticlePass::begin(double particleSize)
{
    // The program comes first, because the uploads below go through the proxy that it is set on. A
    // swap of programs therefore shows from the next begin.
    proxy_.setProgram(debugging_ ? debugProgram_.getProgramBuffer() : mainProgram_.getProgramBuffer());
    gpu().setBlend(GLBlendmodePresets::ADD);
    gpu().setDepth(Depth::Test);
    gpu().setCull(Cull::None);

    particleScale_.setValues({particleSize, particleSize, particleSize, particleSize});
    for (IUploader* uploader : std::array<IUploader*, 5>{&corners_, &bands_, &photograph_, &sprite_, &particleScale_})
        uploader->upload(proxy_);
}

void ParticlePass::place(const Camera3D& camera, const Camera3D& projector, const glm::dmat4& transform,
                         const ObjectContainer3D* parent)
{
    cameras_.update(camera, projector, transform, parent);
    cameras_.upload(proxy_);
}

void ParticlePass::setBars(double offset, double scale)
{
    bars_.setValues({offset, scale, 0, 0});
    bars_.upload(proxy_);
}

void ParticlePass::setEffects(const EffectAmounts& amounts, double persistance, bool supress, bool paused)
{
    effects_.amounts = amounts;
    effects_.persistance = persistance;
    effects_.supress = supress;
    // A pause skips only the clock. New amounts, persistance and supress still reach the shader.
    if (!paused)
        effects_.updateTime();
    effects_.upload(proxy_);
}

void ParticlePass::setMotion(glm::dvec4 speeds, bool paused)
{
    // Both registers run on the same four speeds, and differ by the multipliers and offsets given
    // in the constructor.
    motion_.setTimeMultipliers({speeds.x, speeds.y, speeds.z, speeds.w, speeds.x, speeds.y, speeds.z, speeds.w});
    if (paused)
        motion_.hold();
    else
        motion_.update();
    motion_.upload(proxy_);
}

void ParticlePass::draw(ParticleFieldBufferFrame& frame, const std::array<double, 8>& colourTransform, int passes)
{
    frame.upload();
    colourTransform_.update(colourTransform);
    colourTransform_.upload(proxy_);
    // A chunk without particles is skipped, and so is everything when passes is 0.
    for (int chunk = 0; chunk < frame.totalBuffers(); ++chunk)
        for (int pass = 0; pass < passes && frame.countsParticles(chunk) > 0; ++pass) {
            // With 4 passes the first value runs 0, 0.25, 0.5, 0.75 and the last stays 0.25. The
            // first pass thus has a share of 0, and no pass reaches 1.
            passes_.setValues({static_cast<double>(pass) / passes, REACH, LEAST_FLATNESS, 1.0 / passes});
            passes_.upload(proxy_);
            gpu().draw(frame.triangles(chunk));
        }
}

} // namespace glimmora
