/*
 * Keeps two orders of the same items: the children run from left to right and give each new item
 * its place, while itemArray_ holds the order of animation. Both animations walk that array,
 * adding STAGGER to the delay after each item, slashes included.
 */
#include "capture/common/ButtonRow.h"

#include "foundation/content/Content.h"

namespace glimmora {

namespace {

constexpr double GAP = 10;

} // namespace

void ButtonRow::animateIn(double delay)
{
    animate(&TextIconButton::animateIn, 1, delay);
}

void ButtonRow::animateOut(double delay)
{
    animate(&TextIconButton::animateOut, 0, delay);
}

std::shared_ptr<TextIconButton> ButtonRow::append(std::shared_ptr<IconButton> icon, std::string_view textPath)
{
    // Made before the slash, which takes its height from the button's label, but placed after it.
    auto button = make<TextIconButton>(std::move(icon), makeLabel(Content::text(textPath), style_));
    if (!itemArray_.empty()) {
        const auto slash = makeLabel("/", style_);
        slash->setY(button->label()->y());
        slash->setAutoAlpha(0);
        place(slash);
    }
    place(button);
    return button;
}

void ButtonRow::place(std::shared_ptr<DisplayObject> item)
{
    if (!children().empty())
        item->setX(roundHalfUp(children().back()->x() + children().back()->width() + GAP));
    // With FromRight each item goes to the front, so the last one added, at the far right, moves
    // first.
    itemArray_.insert(order_ == Order::FromLeft ? itemArray_.end() : itemArray_.begin(), addChild(std::move(item)));
}

void ButtonRow::animate(void (TextIconButton::*move)(double), double alpha, double delay)
{
    for (const auto& item : itemArray_) {
        if (auto* button = dynamic_cast<TextIconButton*>(item.get()))
            (button->*move)(delay);
        else
            Fade(*item, alpha, delay);
        delay += STAGGER;
    }
}

} // namespace glimmora
