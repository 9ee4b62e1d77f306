/*
 * Passes a preset on to everything that shows it. Particles, headphones and background are told at
 * once, the user's adjustments are tweened back after a delay, and the light drifts to its glow
 * colour over four seconds.
 */
#include "engine/shell/PresetApplier.h"

#include "engine/render/ParticleFieldManager.h"
#include "engine/render/ParticleFieldRenderer.h"
#include "engine/scene/BGManager.h"
#include "engine/scene/headphones/HeadContainer.h"
#include "engine/shell/ICustomiseSliders.h"
#include "runtime/scene3d/shading/PointLight.h"
#include "runtime/tween/Tween.h"

namespace glimmora {

namespace {

/// The user's colour and particle size are reset once the old head has slid out of view.
constexpr double RESET_DELAY = 1, RESET_SECONDS = 1;
constexpr double NATURAL_SIZE = 1;
constexpr double GLOW_SECONDS = 4;

} // namespace

void PresetApplier::apply(const std::shared_ptr<PresetData>& preset) const
{
    particles.setCurrentPresetData(preset);
    head.loadHeadphones(preset->headphonesURL);
    backgrounds.load(preset->bgURL);

    if (ICustomiseSliders* sliders = ICustomiseSliders::current())
        sliders->tweenSliders(preset->colorSliderOffset, NATURAL_SIZE, RESET_SECONDS, RESET_DELAY);
    // Target, length and delay match those given to the sliders, so controls and picture move
    // together, from one second after the call to two. This runs even when no GUI has sliders.
    tween(*particles.renderer(), RESET_SECONDS)
        .to(&ParticleFieldRenderer::colorSliderOffset, preset->colorSliderOffset)
        .to(&ParticleFieldRenderer::userColour, preset->colorSliderOffset)
        .to(&ParticleFieldRenderer::userParticleSize, NATURAL_SIZE)
        .delay(RESET_DELAY);
    tween(light, GLOW_SECONDS).colourTo(light.color, preset->glowColor);
}

} // namespace glimmora
