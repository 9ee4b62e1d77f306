/*
 * Fades an icon and its label in and out as one, through a hidden holder, which leaves the
 * position of the whole to the owner.
 */
#include "desktop/sliders/SliderModuleCTA.h"

#include "capture/common/Pointer.h"
#include "engine/assets/Assets.h"
#include "foundation/content/Content.h"
#include "toolkit/common/Fade.h"
#include "toolkit/common/Label.h"

namespace glimmora {

namespace {

constexpr double LABEL_X = 23;

} // namespace

SliderModuleCTA::SliderModuleCTA() : holder_(addHiddenContainer(*this))
{
    takePointer(*this, false);
    const auto icon = holder_->addChild(Assets::get("_SettingsButton").create());
    const auto label = holder_->addChild(makeLabel(Content::text("slidermodule/slidermodulecta")));
    // Centred on the icon's height: a label 14 high beside an icon 20 high sits at y = 3.
    label->setPosition(LABEL_X, (icon->height() - label->height()) / 2);
}

void SliderModuleCTA::animateIn(double)
{
    fadeIn(*holder_);
}

void SliderModuleCTA::animateOut(double)
{
    fadeOut(*holder_);
}

} // namespace glimmora
