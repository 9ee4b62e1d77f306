/*
 * Lays an icon and a label side by side and fades and highlights them as one button. init builds
 * and measures the parts once and leaves the pointer off. animateIn and animateOut each start the
 * fades and schedule a callback, which checks visibility because the opposite call may have come
 * meanwhile.
 */
#include "toolkit/buttons/TextIconButton.h"

#include "foundation/config/TarvexColour.h"
#include "foundation/events/ContentEvent.h"
#include "toolkit/common/InterfaceSound.h"

namespace glimmora {
namespace {

constexpr double LABEL_AFTER_ICON = 23, GAP_BEFORE_ICON = 10;

} // namespace

TextIconButton::TextIconButton(std::shared_ptr<IconButton> icon, std::shared_ptr<TextField> label, bool iconFirst)
    : icon_(std::move(icon)), label_(std::move(label)), iconFirst_(iconFirst)
{
    icon_->updateHighlightColour(TarvexColour::COLOUR_PIXEL_ICON_OVER);
}

void TextIconButton::animateIn(double delay)
{
    icon_->animateIn(delay);
    fadeIn(*labelContainer_, delay);
    delayedCall(delay + FADE, this, &TextIconButton::animatedIn);
}

void TextIconButton::animateOut(double delay)
{
    // Off at once, even when the fade itself is delayed.
    mouseEnabled = false;
    icon_->animateOut(delay);
    fadeOut(*labelContainer_, delay);
    delayedCall(delay + FADE, this, &TextIconButton::animatedOut);
}

void TextIconButton::init(bool iconFirst)
{
    container_ = add<Sprite>();
    container_->addChild(icon_);
    labelContainer_ = addHiddenContainer(*container_);
    labelContainer_->addChild(label_);

    // Negative for a label taller than the icon: heights of 19 and 25 give -3.
    label_->setY((icon_->height() - label_->height()) / 2);
    // Icon first gives the label a fixed x of 23; otherwise the icon follows the label, so a label
    // width of 40.4 puts it at 50.
    if (iconFirst)
        labelContainer_->setX(LABEL_AFTER_ICON);
    else
        icon_->setX(roundHalfUp(labelContainer_->width() + GAP_BEFORE_ICON));

    setupHit();
    mouseEnabled = false;
}

void TextIconButton::animatedIn()
{
    // A delayed fade-in that an animateOut has overtaken leaves nothing to click.
    mouseEnabled = labelContainer_->visible();
    emit(ContentEvent::ANIMATED_IN);
}

void TextIconButton::animatedOut()
{
    // An animateIn that was overtaken has still switched the pointer on; what cannot be seen must not be clicked.
    if (!labelContainer_->visible())
        mouseEnabled = false;
    emit(ContentEvent::ANIMATED_OUT);
}

void TextIconButton::onOver()
{
    icon_->showOverState();
    playHoverSound();
    restyle(*label_).tint(WHITE);
    glowIn(*container_);
}

void TextIconButton::onOut()
{
    icon_->showOutState();
    restyle(*label_).removeTint();
    glowOut(*container_);
}

} // namespace glimmora
