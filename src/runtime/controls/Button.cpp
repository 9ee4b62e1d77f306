/*
 * Redraws one box in another colour as the pointer enters, presses, releases and leaves. With
 * mouseChildren off, the button itself receives the pointer, not its parts.
 */
#include "runtime/controls/Button.h"

#include "runtime/controls/ControlStyle.h"

namespace glimmora {

using namespace ControlStyle;

Button::Button(std::string_view caption, double width, TextAlign align) : width_(width)
{
    buttonMode = true;
    mouseChildren = false;
    draw(FACE);

    // Centred text has the whole width. Otherwise a width of 100 leaves 92, starting at 4.
    const double inset = align == TextAlign::Center ? 0 : PADDING;
    label_ = add<Label>(caption);
    label_->confine(width - 2 * inset, align);
    label_->setX(inset);

    on(MouseEvent::ROLL_OVER, this, [this] { draw(RAISED); });
    on(MouseEvent::MOUSE_DOWN, this, [this] { draw(FILL); });
    on(MouseEvent::MOUSE_UP, this, [this] { draw(RAISED); });
    on(MouseEvent::ROLL_OUT, this, [this] { draw(FACE); });
}

void Button::draw(Rgb face)
{
    drawBox(graphics(), {0, 0, width_, ROW_HEIGHT}, face);
}

} // namespace glimmora
