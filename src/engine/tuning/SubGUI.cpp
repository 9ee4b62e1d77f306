/*
 * Places controls in rows outwards from a corner and puts labels beside those that want one.
 * `cursorX` and `cursorY` hold distances from the corner, and the alignment and direction decide
 * their signs. Controls bound to a field are found among the children by a cast, which passes over
 * labels and plain buttons.
 */
#include "engine/tuning/SubGUI.h"

#include "engine/tuning/bound/VisHSlider.h"
#include "runtime/controls/Label.h"

namespace glimmora {

void SubGUI::addChild(const std::shared_ptr<DisplayObject>& control)
{
    const int rowHeight = toInt(control->height()) + SPACING;
    cursorX = SPACING;
    control->setX(alignment_ == LEFT ? SPACING : -control->width() - SPACING);
    // A control's position is its top edge, so upwards the row height is taken off as well: with
    // height 20 and `cursorY` 4, y is -(4 + 24) = -28.
    control->setY(direction_ == DOWN ? cursorY : -(cursorY + rowHeight));
    cursorY += rowHeight;
    place(control);
}

void SubGUI::addChildH(const std::shared_ptr<DisplayObject>& control)
{
    const int cellWidth = toInt(control->width()) + SPACING;
    control->setX(alignment_ == LEFT ? cursorX : -(cursorX + cellWidth));
    control->setY(direction_ == DOWN ? cursorY : -cursorY);
    // Only the horizontal cursor moves, so a following `addChild` would start at this same height.
    cursorX += cellWidth;
    place(control);
}

void SubGUI::place(const std::shared_ptr<DisplayObject>& control)
{
    Sprite::addChild(control);
    const auto* bound = dynamic_cast<IWeakPropertyReference*>(control.get());
    if (!bound || !bound->showLabel())
        return;

    // A path's first name is the same for every control, and only takes room.
    const std::string text = bound->labelText();
    const std::size_t dot = text.find('.');
    const auto label = add<Label>(dot == text.npos ? text : text.substr(dot + 1));
    const bool onControl = dynamic_cast<VisHSlider*>(control.get());
    // A slider carries its label over itself, while other controls have it just past their right
    // edge.
    label->setPosition(control->x() + SPACING + (onControl ? 0 : control->width()), control->y() - SPACING);
}

void SubGUI::updateFromTargets()
{
    for (const auto& child : children())
        if (auto* bound = dynamic_cast<IWeakPropertyReference*>(child.get()))
            bound->updateFromTargets();
}

void SubGUI::enableChangeListeners()
{
    for (const auto& child : children())
        if (dynamic_cast<IWeakPropertyReference*>(child.get()))
            relay(*child, Event::CHANGE, Event::SELECT);
}

} // namespace glimmora
