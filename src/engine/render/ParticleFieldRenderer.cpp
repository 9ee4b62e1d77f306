/*
 * Draws the 3D scene with the particles of the collected layers on top, or renders the same scene
 * as the tiles of a large picture. A frame enters by startFrame, which lets it go on to be drawn
 * or, while a capture is armed, keeps it back. For a drawn frame, draw opens the particle pass
 * once, and drawLayer then fills the pass from the layer's record, the sliders and the global
 * settings. renderHighRes only arms a capture; capture does the work and clears the flags.
 */
#include "engine/render/ParticleFieldRenderer.h"

#include "audio/MusicPlayer.h"
#include "engine/particles/UnsetValue.h"
#include "engine/render/ParticlePass.h"
#include "engine/scene/TileLens.h"
#include "foundation/config/AnimationTime.h"
#include "foundation/input/StageKeyBoard.h"
#include "runtime/gpu/Gpu.h"

namespace glimmora {
namespace {

/// The player does not analyse under a clock that is stepped by hand; such frames use whatever levels it holds.
bool hasBandLevels()
{
    return MusicPlayer::singleton && (MusicPlayer::singleton->sampleBytes() || globalSettings().useAltTime);
}

} // namespace

ParticleFieldRenderer::ParticleFieldRenderer(std::function<const LayerBuffers*()> collect,
                                             std::shared_ptr<Camera3D> projector, std::function<bool()> suppress,
                                             std::shared_ptr<TileLens> tileLens)
    : collect_(std::move(collect)), projector_(std::move(projector)), suppress_(std::move(suppress)),
      tileLens_(std::move(tileLens)), particles_(std::make_unique<ParticlePass>())
{
    StageKeyBoard::bindKey('R', {this, [this] { particles_->swapProgram(); }});
}

ParticleFieldRenderer::~ParticleFieldRenderer() = default;

void ParticleFieldRenderer::qualityBump(bool up)
{
    // The test comes before the step: going down, this keeps the scale from passing below 0, while
    // going up it may end just past 1, as from 0.995 to 1.005.
    if (up && qualityScale < 1)
        qualityScale += qualityScaleStep;
    else if (!up && qualityScale >= qualityScaleStep)
        qualityScale -= qualityScaleStep;
}

bool ParticleFieldRenderer::startFrame(const SceneFrame& frame)
{
    if (!highRes)
        return true;
    if (destinationFileName)
        capture(frame);
    return false;
}

void ParticleFieldRenderer::draw(const SceneFrame& frame, const Destination& target)
{
    if (!hasBandLevels())
        return;
    DefaultRenderer::draw(frame, target);
    // A software renderer can rasterise the backdrop and the meshes while it takes in the particles.
    gpu().flush();

    particles_->begin(userParticleSize);
    if (const LayerBuffers* layers = collect_())
        for (const auto& layer : *layers)
            drawLayer(*layer, frame.camera);
}

void ParticleFieldRenderer::drawLayer(const LayerBuffer& layer, const Camera3D& camera)
{
    const auto& samples = layer.particleFieldSamples();
    // A layer has no samples while its first sampling is on its way. The test for no frames also
    // keeps the remainder below from dividing by zero.
    if (!samples || samples->frames.empty())
        return;
    const LayerData& data = *layer.data();
    const GlobalSettings& settings = globalSettings();

    // By the particles that are drawn, which can still be the other face's for a frame or two after a change.
    const LayerBuffer& placing = layer.drawsUserFace() && customDataBuffer_ ? *customDataBuffer_ : layer;
    // Only the placement and the bars' offset come from the placing layer. The bars' scale, the
    // effects and the speeds stay the layer's own.
    particles_->place(camera, *projector_, placing.localTransform(), particleFieldParent.get());
    particles_->setBars(orZero(placing.data()->retroBarsOffset), orZero(data.retroBarsScale));

    const auto amount = [this](double value) { return orZero(value) * userEffects; };
    // The global bar offset is added after the slider has scaled the layer's amount, so with
    // userEffects at 0 the bars still get that offset.
    const EffectAmounts amounts =
        supressEffects
            ? EffectAmounts{.effectAmtRetroBars = 1}
            : EffectAmounts{amount(data.effectAmtWiggle), amount(data.effectAmtRetroBars) + settings.retroBarOffset,
                            amount(data.effectAmtSpikeOut), amount(data.effectAmtBrighten)};
    particles_->setEffects(amounts, orZero(data.effectPersistance), suppress_(), pauseEffects);
    particles_->setMotion(
        {orZero(data.timeSpeed1), orZero(data.timeSpeed2), orZero(data.timeSpeed3), orZero(data.timeSpeed4)},
        pauseEffects);

    // A layer of 5 passes at a scale of 0.5 gets 1 + 4 * 0.5 = 3. A result below 1 must leave
    // here, since the alpha below divides by it.
    const int passes = toInt(1 + (data.passes - 1.0) * qualityScale);
    if (passes < 1)
        return;
    // The passes add up on the screen, so each one is dimmed as their number grows: 1 pass has
    // alpha 1, 2 have 0.75 and 4 have 0.4375. Together they come to 2 - 1 / passes, which stays
    // below 2.
    const double alpha =
        (1 - std::pow(1 - 1.0 / passes, 2)) * (settings.hijackParticleAlpha ? settings.hijackedParticleAlpha : 1);
    // The field plays in a loop: at 5010 ms the count is 150, and a field of 100 frames shows
    // frame 50.
    const auto frame = toInt<std::size_t>(animationMilliseconds() * FRAMESPERMILLISECOND) % samples->frames.size();
    particles_->draw(samples->frames[frame], layer.getColorTransform(alpha, userColour - colorSliderOffset), passes);
}

void ParticleFieldRenderer::renderHighRes(int width, int height)
{
    tileLens_->setRenderSize(width, height);
    tileLens_->highRes = highRes = true;
}

void ParticleFieldRenderer::capture(SceneFrame frame)
{
    TileLens& lens = *tileLens_;
    RenderTarget tile({.depth = true});
    tile.resize(lens.tileWidth(), lens.tileHeight());
    frame.backdrop.clearAlpha = 0;

    lens.aspectRatio = static_cast<double>(lens.tileWidth()) / lens.tileHeight();
    lens.setSuperScale(superScale);
    // A lens without tiles gives no pictures, but COMPLETE is still sent.
    for (int superTile = 0; superTile < lens.numSuperTiles() && lens.numTiles() > 0; ++superTile) {
        const auto picture = std::make_shared<Picture>(lens.renderWidth(), lens.renderHeight());
        lens.setSuperIndex(superTile);
        for (int index = 0; index < lens.numTiles(); ++index) {
            lens.setIndex(index);
            render(frame, tile);
            picture->copyFrom(tile.read(true), toInt(lens.getDstPoint().x), toInt(lens.getDstPoint().y));
        }
        emit(BitmapDataEvent::HIGH_RES, picture);
    }
    // The flags are cleared before the event, so that a listener may arm the next capture from its
    // handler without having it undone here.
    lens.highRes = highRes = false;
    emit(Event::COMPLETE);
}

Property ParticleFieldRenderer::property(std::string_view name)
{
    const std::pair<std::string_view, Property> fields[]{
        {"pauseEffects", Property::field(pauseEffects)},
        {"supressEffects", Property::field(supressEffects)},
        {"qualityScale", Property::field(qualityScale)},
        {"qualityScaleStep", Property::field(qualityScaleStep)},
        {"userParticleSize", Property::field(userParticleSize)},
        {"userEffects", Property::field(userEffects)},
        {"userColour", Property::field(userColour)},
        {"colorSliderOffset", Property::field(colorSliderOffset)},
        {"superScale", Property::field(superScale)},
    };
    for (const auto& [own, field] : fields)
        if (own == name)
            return field;
    return {};
}

} // namespace glimmora
