/*
 * Adapts the general slider to touch through a style of its own, a different thumb and larger hit
 * areas. The overrides for the parts and the track build on the base class, while those for the
 * thumb and the handle replace its work.
 */
#include "mobile/sliders/TarvexSliderMobile.h"

#include "engine/assets/Assets.h"
#include "mobile/common/TextShadow.h"
#include "runtime/display/TextField.h"

namespace glimmora {

namespace {

constexpr Rect HANDLE_AREA{-40, -18, 80, 39};

} // namespace

TarvexSliderMobile::TarvexSliderMobile(Reflected& target, std::string path, double minimum, double maximum,
                                       double start, std::optional<std::string> label, bool colourPalette)
    : TarvexSlider(target, std::move(path), minimum, maximum, start, std::move(label), colourPalette)
{
    style_ = {.trackSize = {LONGEST_TRACK, 4},
              .labelSize = 50,
              .labelColour = WHITE,
              .barY = 72,
              .trackColour = WHITE,
              .trackAlpha = 0.5,
              .fillColour = WHITE,
              .mark = "_SliderHashMobile",
              .markY = 10,
              .palette = "_ColourPickerMobile"};
    track_->setVisible(!colourPalette);
}

void TarvexSliderMobile::buildParts()
{
    TarvexSlider::buildParts();
    // The base call comes first because the glow needs the label to exist.
    sliderLabel_->setGlow(TEXT_SHADOW);
}

void TarvexSliderMobile::buildThumb()
{
    handle_->addChild(Assets::get("_TrackThumbMobile").create());
    // Taps on the thumb's picture thus count as taps on the handle.
    handle_->mouseChildren = false;
}

void TarvexSliderMobile::drawTrack()
{
    TarvexSlider::drawTrack();
    // No finger hits a bar this thin.
    track_->graphics().hitRect({0, HANDLE_AREA.y, width(), HANDLE_AREA.height});
}

void TarvexSliderMobile::drawHandle()
{
    handle_->graphics().clear().hitRect(HANDLE_AREA);
}

} // namespace glimmora
