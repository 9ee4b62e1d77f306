/*
 * Draws a ring with an icon inside and a name below, and lights the ring up briefly on a click.
 */
#include "mobile/player/chooser/SupplierButton.h"

#include "engine/assets/Assets.h"
#include "mobile/player/common/PlayerLook.h"
#include "runtime/display/InputEvents.h"
#include "toolkit/common/Look.h"

namespace glimmora {
namespace {

constexpr double INNER_RADIUS = 92;
constexpr double DIAMETER = 2 * SupplierButton::CIRCLE_RADIUS;
constexpr int LABEL_SIZE = 26;
constexpr double LABEL_GAP = 24;
constexpr double GLOW_BLUR = 15, GLOW_HOLD = 0.2, GLOW_FADE = 0.5;

} // namespace

SupplierButton::SupplierButton(Rgb tint, std::string_view label, std::string_view iconSymbol)
    : tint_(tint), ring_(addDisc(*this, CIRCLE_RADIUS, CIRCLE_RADIUS, tint))
{
    // Covers the middle of the tinted disc, leaving a ring 108 - 92 = 16 wide.
    addDisc(*this, CIRCLE_RADIUS, INNER_RADIUS, BLACK);
    centreIn(*addChild(Assets::get(iconSymbol).create()), DIAMETER, DIAMETER);

    const auto text = addChild(makePlayerLabel(label, LABEL_SIZE));
    // The box is as tall as the text, whose top thus lies at 2 * 108 + 24 = 240.
    centreIn(*text, DIAMETER, text->height(), {0, DIAMETER + LABEL_GAP});

    setupHit();
    on(MouseEvent::CLICK, this, &SupplierButton::showGlow);
}

void SupplierButton::showGlow()
{
    ring_->setGlow({.colour = tint_, .alpha = 1, .blurX = GLOW_BLUR, .blurY = GLOW_BLUR});
    // Full for 0.2 seconds, then gone within 0.5; another click starts it over.
    tween(*ring_, GLOW_FADE).glowAlpha(0).delay(GLOW_HOLD).overwrite(Overwrite::All);
}

} // namespace glimmora
