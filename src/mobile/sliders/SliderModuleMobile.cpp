/*
 * Opens and closes the sliders on a phone and lays them out for the stage. init has to run first,
 * as the other methods use the bands and the button it makes. Opening and closing both pass
 * through setOpen, which switches input at once, while the bands, the button and the sliders
 * change after the given delay.
 */
#include "mobile/sliders/SliderModuleMobile.h"

#include "engine/assets/Assets.h"
#include "mobile/common/PhoneLayout.h"
#include "mobile/sliders/TarvexSliderMobile.h"
#include "toolkit/touch/MobileIconButton.h"

namespace glimmora {

namespace {

constexpr double BAND_HEIGHT = 100, BAND_ALPHA = 0.5, BANDS_LINGER = 0.35;
constexpr double SIDE_MARGIN = 20, BOTTOM_MARGIN = 110, FIRST_SLIDER_Y = -6;

/// The sliders close up on a stage less than 540 high, and overlap below 500.
double sliderGap(double stageHeight)
{
    constexpr double FULL_GAP = 20, FULL_HEIGHT = 540;
    // At a height of 520 the gap is 20 - 20 / 2 = 10.
    return FULL_GAP - std::max(0.0, FULL_HEIGHT - stageHeight) / 2;
}

} // namespace

void SliderModuleMobile::init()
{
    dimming_ = make<Shape>();
    dimming_->setVisible(false);
    // At index 0 the bands lie behind the sliders and the close button.
    addChildAt(dimming_, 0);

    buildSliders(*container_, classOf<TarvexSliderMobile>);

    closeButton_ = add<MobileIconButton>(Assets::get("_MobileFaceDetectDiscardIcon"));
    closeButton_->setPosition(CORNER_BUTTON.x, CORNER_BUTTON.y);
    closeButton_->on(MouseEvent::CLICK, this, [this] { animateOut(); });
    setOpen(false);
}

bool SliderModuleMobile::setOpen(bool open)
{
    mouseEnabled = mouseChildren = open;
    // exchange returns the former state, so opening what is open gives false and the callers stop
    // before they start a second animation.
    return std::exchange(isAnimatedIn_, open) != open;
}

void SliderModuleMobile::animateIn(double delay)
{
    if (!setOpen(true))
        return;
    dimmingChange_.schedule(delay, this, [this] { dimming_->setVisible(true); });
    closeButton_->animateIn(delay);
    showSliders(delay);
}

void SliderModuleMobile::animateOut(double delay)
{
    if (!setOpen(false))
        return;
    closeButton_->animateOut(delay);
    hideSliders(delay);
    // The bands outlast the start of the sliders' exit by 0.35.
    dimmingChange_.schedule(delay + BANDS_LINGER, this, [this] { dimming_->setVisible(false); });
}

void SliderModuleMobile::resize(double width, double height)
{
    dimming_->graphics()
        .clear()
        .fillRect({0, 0, width, BAND_HEIGHT}, BLACK, BAND_ALPHA)
        .fillRect({0, height - BAND_HEIGHT, width, BAND_HEIGHT}, BLACK, BAND_ALPHA);
    stackSliders(width, height);
}

void SliderModuleMobile::stackSliders(double width, double height)
{
    // A stage 640 wide would allow 600 and gets the limit of 574; one 375 wide gets 335.
    const double length = std::trunc(std::min(width - 2 * SIDE_MARGIN, TarvexSliderMobile::LONGEST_TRACK));
    double y = FIRST_SLIDER_Y;
    for (const auto& slider : sliderArr_) {
        slider->setWidth(length);
        slider->setY(y);
        y = std::trunc(y + slider->height() + sliderGap(height));
    }
    // The container's height is read only now, because the loop has just changed it.
    container_->setPosition((width - length) / 2, height - container_->height() - BOTTOM_MARGIN);
}

} // namespace glimmora
