/*
 * Draws a button whose look follows two inputs, selection and hover, with selection winning. Both
 * lead to showOverState() or showOutState(), which work on the parts, while the fades in and out
 * work on the holder around them. Pointer input is off from construction, comes on when the button
 * is faded in and unselected, and goes off again on selection or animateOut().
 */
#include "desktop/navigation/NavigationButton.h"

#include "engine/assets/Assets.h"
#include "foundation/events/ContentEvent.h"
#include "toolkit/common/Fade.h"
#include "toolkit/common/InterfaceSound.h"
#include "toolkit/common/Look.h"
#include "toolkit/pixels/PixelIcons.h"

namespace glimmora {

namespace {

constexpr double GLOW_BLUR = 30;

} // namespace

NavigationButton::NavigationButton(Rgb colour)
    : colour_(colour), holder_(addHiddenContainer(*this)), parts_(holder_->add<Sprite>())
{
    parts_->colorize(colour);
    parts_->addChild(Assets::get("_NavButtonCircle").create());
    crossOut_ = parts_->addChild(Assets::get("_NavButtonCrossOut").create());
    centreIn(*crossOut_, SIZE, SIZE);
    crosshair_ = parts_->add<CrossAnimation>();
    centreIn(*crosshair_, SIZE, SIZE);
    preloader_ = parts_->addChild(Assets::get("_SectionPreloader").create());
    preloader_->setPosition(SIZE / 2, SIZE / 2);
    preloader_->setAutoAlpha(0);

    graphics().hitRect({0, 0, SIZE, SIZE});
    mouseEnabled = false;
}

void NavigationButton::setSelected(bool selected)
{
    selected_ = selected;
    mouseEnabled = !selected;
    if (selected)
        showOverState();
    else
        showOutState();
}

void NavigationButton::animateIn(double delay)
{
    fadeIn(*holder_, delay).then(this, [this] {
        // Read at the end of the fade, as the selection may have changed meanwhile.
        mouseEnabled = !selected_;
        emit(ContentEvent::ANIMATED_IN);
    });
}

void NavigationButton::animateOut(double delay)
{
    // Switched off before the fade, so a button on its way out cannot be clicked. Navigation calls
    // setSelected(false) first, which switches input on, so that order matters.
    mouseEnabled = false;
    fadeOut(*holder_, delay).then(this, [this] { emit(ContentEvent::ANIMATED_OUT); });
}

void NavigationButton::showPreloader(double delay)
{
    fadeIn(*preloader_, delay);
}

void NavigationButton::hidePreloader(double delay)
{
    fadeOut(*preloader_, delay);
}

void NavigationButton::onOver()
{
    if (selected_)
        return;
    showOverState();
    playSound("nav_opt3.aif", 1);
}

void NavigationButton::onOut()
{
    // A roll-out that follows the selecting click must not dim the button.
    if (!selected_)
        showOutState();
}

void NavigationButton::showOverState()
{
    fadeOut(*crossOut_);
    restyle(*parts_).glow({.colour = colour_, .alpha = 1, .blurX = GLOW_BLUR, .blurY = GLOW_BLUR});
    crosshair_->animateIn();
}

void NavigationButton::showOutState()
{
    fadeIn(*crossOut_);
    // Only the colour is given, so alpha and blur go back to their defaults.
    restyle(*parts_).glow({.colour = colour_});
    crosshair_->animateOut();
}

} // namespace glimmora
