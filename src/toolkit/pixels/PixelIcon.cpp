/*
 * Wraps a pixel effect and adds fades: the effect moves the pixels, while a tween on the matching
 * layer changes its alpha. Showing and hiding fade the out layer, and hovering fades the over
 * layer.
 */
#include "toolkit/pixels/PixelIcon.h"

#include "engine/assets/Assets.h"
#include "foundation/config/TarvexColour.h"
#include "toolkit/pixels/RandomIconPixelEffect.h"

namespace glimmora {
namespace {

struct LayerFade {
    double duration;
    double alpha;
};

constexpr LayerFade APPEAR{0.1, 1}, VANISH{0.2, 0}, LIGHT_UP{0.3, 1}, DIM{0.5, 0};

// A plain icon has no over layer, and after destroy both are gone, so a missing layer is skipped.
void fade(const std::shared_ptr<ParticleController>& layer, const LayerFade& how, double delay = 0)
{
    if (layer)
        layer->tweenAlpha(delay, how.duration, how.alpha);
}

} // namespace

PixelIcon::PixelIcon(const Glyph& glyph, Style style)
{
    const ByteView table = Assets::get(glyph.resource).bytes();
    const bool plain = style == Style::Plain;
    const Rgb outColour = plain ? WHITE : TarvexColour::COLOUR_PIXEL_ICON_OUT;
    // Both layers read the same table, so the highlight lands exactly on the grey icon.
    effect_ = add<RandomIconPixelEffect>(glyph.width, glyph.height, table, plain ? std::nullopt : std::optional(table),
                                         outColour, TarvexColour::COLOUR_PIXEL_ICON_OVER);
    // Particles sit at the origin until their first forward step, so the layer starts transparent.
    effect_->outIconController->setAlpha(0);
}

void PixelIcon::animateIn(double delay)
{
    effect_->animateIn(delay);
    fade(effect_->outIconController, APPEAR, delay);
}

void PixelIcon::animateOut(double delay)
{
    effect_->animateOut(delay);
    fade(effect_->outIconController, VANISH, delay);
}

void PixelIcon::onOver()
{
    effect_->isOver = true;
    fade(effect_->overIconController, LIGHT_UP);
}

void PixelIcon::onOut()
{
    effect_->isOver = false;
    fade(effect_->overIconController, DIM);
}

void PixelIcon::updateColour(Rgb colour)
{
    if (effect_->overIconController)
        effect_->overIconController->setColour(colour);
}

} // namespace glimmora
