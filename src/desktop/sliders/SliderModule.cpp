/*
 * Lays out and animates a panel of sliders and a full-screen button, in one of two modes. With
 * slideControlMode, the panel opens on roll-over, closes on roll-out or after a delay, and leaves
 * a sign in its place; without it, only the lower divider and the button appear, under the
 * navigation. init() builds the parts, and the stage listeners wait until the panel is on the
 * stage. The flags for open, hovered and dragging decide between them whether a pointer event
 * opens or closes the panel.
 */
#include "desktop/sliders/SliderModule.h"

#include "desktop/navigation/Column.h"
#include "desktop/navigation/NavigationDivider.h"
#include "desktop/sliders/SliderModuleCTA.h"
#include "engine/render/ParticleFieldRenderer.h"
#include "engine/shell/Main.h"
#include "foundation/content/Content.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "toolkit/buttons/TextIconButtons.h"

namespace glimmora {

namespace {

constexpr double STAGGER = 0.05;
constexpr double DIVIDER_AFTER_SLIDERS = 0.35, BUTTON_AFTER_SLIDERS = 0.55, DIVIDER_AFTER_BUTTON = 0.2;
constexpr double SLIDER_GAP = 17;
constexpr double EDGE_WIDTH = 100, EDGE_TOP = 100;

} // namespace

void SliderModule::init()
{
    on(MouseEvent::ROLL_OVER, this, &SliderModule::onRollOver);
    on(MouseEvent::ROLL_OUT, this, &SliderModule::onRollOut);
    cta_ = container_->add<SliderModuleCTA>();
    // The hit areas go into container_, which was added before the content, so they lie beneath
    // the sliders and do not cover them.
    hitBox_ = container_->add<Shape>();
    hitBox2_ = container_->add<Shape>();
    buildContent();
    once(Event::ADDED_TO_STAGE, this, &SliderModule::followStage);
}

void SliderModule::buildSliders(Sprite& parent, const SliderClass& sliderClass)
{
    // Returns a copy of the shared pointer, not a reference into the vector, so later growth of
    // sliderArr_ does no harm to it.
    const auto bind = [&](const char* path, double minimum, double maximum, double start, const char* label,
                          bool palette) {
        return sliderArr_.emplace_back(parent.addChild(
            sliderClass(*Main::singleton->renderer, path, minimum, maximum, start, Content::text(label), palette)));
    };
    sliderColour = bind("userColour", 0, 1, 0.5, "slidermodule/colour", true);
    sliderEffects = bind("userEffects", 0, 2, 1, "slidermodule/effects", false);
    sliderParticleSize = bind("userParticleSize", 0.5, 2.5, 1, "slidermodule/particlesize", false);
}

void SliderModule::buildContent()
{
    contentContainer_ = add<Sprite>();
    upperDivider_ = contentContainer_->add<NavigationDivider>();

    buildSliders(*contentContainer_, classOf<TarvexSlider>);
    double y = Column::GAP;
    for (const auto& slider : sliderArr_) {
        // Marks a drag, during which onRollOut() leaves the panel open. The release is heard on
        // the stage, because it may happen away from the slider.
        slider->on(MouseEvent::MOUSE_DOWN, this, [this] { isSliding_ = true; });
        slider->setY(y);
        // Heights are rounded so the rows stay on whole pixels: from y = 13, a slider 30.4 high
        // puts the next at 13 + 30 + 17 = 60.
        y += roundHalfUp(slider->height()) + SLIDER_GAP;
    }

    lowerDivider_ = contentContainer_->add<NavigationDivider>();
    lowerDivider_->setY(y);
    // Made even when the settings keep it off the panel, because layOut() and the animations use
    // it regardless.
    fullscreenButton_ = make<FullScreenButton>();
    fullscreenButton_->setY(y + 1 + Column::GAP);
    fullscreenButton_->on(MouseEvent::CLICK, this, &SliderModule::onFullScreenClick);
    if (!globalSettings().removeFullScreenButton)
        contentContainer_->addChild(fullscreenButton_);
}

void SliderModule::followStage()
{
    stage()->on(MouseEvent::MOUSE_UP, this, [this] { isSliding_ = false; });
    stage()->on(Event::FULL_SCREEN, this, &SliderModule::showFullScreenState);
    showFullScreenState();
}

void SliderModule::showFullScreenState()
{
    fullscreenButton_->setIsFullScreen(Stage::singleton->isFullScreen());
}

void SliderModule::animateIn(double delay)
{
    // Comes before the early return, so a repeated call still applies a changed slideControlMode.
    layOut();
    if (std::exchange(isAnimatedIn_, true))
        return;
    cta_->animateOut();
    autoHide_.cancel();
    // With sliders, the divider and then the button follow them, at 0.35 and 0.55 seconds;
    // without, the button leads at 0 and the divider comes at 0.2.
    lowerDivider_->animateIn(delay + (slideControlMode ? DIVIDER_AFTER_SLIDERS : DIVIDER_AFTER_BUTTON));
    fullscreenButton_->animateIn(delay + (slideControlMode ? BUTTON_AFTER_SLIDERS : 0));
    // While it was hidden, the button's icon did not follow the stage.
    showFullScreenState();
    if (!slideControlMode)
        return;
    upperDivider_->animateIn(delay);
    showSliders(delay);
    // Closes a panel that opened without the pointer on it. If the pointer is there when the time
    // is up, closing is left to onRollOut().
    autoHide_.schedule(AUTO_HIDE_DELAY, this, [this] {
        if (!isOver_)
            animateOut();
    });
}

void SliderModule::animateOut(double delay)
{
    layOut();
    // Must be tested before the flag is cleared below. The sign appears only when an open panel
    // collapses; a further animateOut() on a closed panel hides the sign as well.
    if (isAnimatedIn_ && slideControlMode)
        cta_->animateIn();
    else
        cta_->animateOut();
    if (!std::exchange(isAnimatedIn_, false))
        return;
    autoHide_.cancel();
    upperDivider_->animateOut(delay);
    hideSliders(delay);
    lowerDivider_->animateOut(delay);
    fullscreenButton_->animateOut(delay);
}

void SliderModule::showSliders(double delay)
{
    // Each slider gets the present delay and leaves it 0.05 longer for the next: 0, 0.05, 0.1.
    for (const auto& slider : sliderArr_)
        slider->animateIn(std::exchange(delay, delay + STAGGER));
}

void SliderModule::hideSliders(double delay)
{
    for (const auto& slider : sliderArr_)
        slider->animateOut(std::exchange(delay, delay + STAGGER));
}

void SliderModule::resize(double, double height)
{
    stageHeight_ = height;
    layOut();
}

void SliderModule::layOut()
{
    // The button is the lowest part, so its bottom edge is the height of the content.
    const double height = fullscreenButton_->y() + fullscreenButton_->height();
    const double centred = roundHalfUp((stageHeight_ - height) / 2);
    // Subtracting the divider's own y brings the lower divider, not the top of the content, to 30
    // + 72 + 13 = 115 on the screen.
    const double underNavigation = Column::MARGIN + Column::NAVIGATION_HEIGHT + Column::GAP - lowerDivider_->y();
    contentContainer_->setPosition(Column::MARGIN, slideControlMode ? centred : underNavigation);
    cta_->setPosition(Column::MARGIN, roundHalfUp((stageHeight_ - cta_->height()) / 2));
    // Cleared first, since this runs on every resize, show and hide. On a stage 600 high the strip
    // covers y from 100 to 600.
    hitBox_->graphics().clear().hitRect({0, EDGE_TOP, EDGE_WIDTH, stageHeight_ - EDGE_TOP});
    hitBox2_->graphics().clear().hitRect({Column::MARGIN, centred, Column::WIDTH, height});
}

void SliderModule::updateHighlightColour(Rgb colour)
{
    for (const auto& slider : sliderArr_)
        slider->updateHighlightColour(colour);
    // There is no button when an override of init() skips buildContent().
    if (fullscreenButton_)
        fullscreenButton_->updateHighlightColour(colour);
}

void SliderModule::tweenSliders(double colour, double particleSize, double seconds, double delay)
{
    // Goes through setValue(), so each changed step sends Event::CHANGE just as a user's move
    // would. The effects slider is left alone.
    tween(*sliderColour, seconds).to(&Slider::value, &Slider::setValue, colour).delay(delay);
    tween(*sliderParticleSize, seconds).to(&Slider::value, &Slider::setValue, particleSize).delay(delay);
}

void SliderModule::onRollOver()
{
    isOver_ = true;
    if (slideControlMode && !isAnimatedIn_)
        animateIn();
}

void SliderModule::onRollOut()
{
    isOver_ = false;
    if (slideControlMode && isAnimatedIn_ && !isSliding_)
        animateOut();
}

void SliderModule::onFullScreenClick()
{
    // Flips the icon at once; Event::FULL_SCREEN later sets it from the stage's real state.
    fullscreenButton_->setIsFullScreen(!fullscreenButton_->isFullScreen());
    emit(NavigationEvent::FULLSCREEN);
}

} // namespace glimmora
