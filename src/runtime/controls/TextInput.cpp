/*
 * Frames an editable field with a box whose edge lights up while the field has the keyboard. A
 * press on the box also focuses the field, and the field's CHANGE is relayed as the box's own.
 */
#include "runtime/controls/TextInput.h"

#include "runtime/controls/ControlStyle.h"
#include "runtime/display/Stage.h"

namespace glimmora {

using namespace ControlStyle;

TextInput::TextInput(std::string_view text, double width, double height)
{
    const Rect box{0, 0, width, height};
    drawBox(graphics(), box, WELL);

    field_ = add<TextField>();
    field_->editable = true;
    field_->setDefaultTextFormat(textFormat());
    // A height of 24 puts the row at 3, in the middle.
    field_->setPosition(PADDING, (height - ROW_HEIGHT) / 2);
    field_->setWidth(width - 2 * PADDING);
    field_->setHeight(ROW_HEIGHT);
    field_->setText(text);

    field_->on(Event::FOCUS_IN, this, [this, box] { drawBox(graphics(), box, WELL, ACCENT); });
    field_->on(Event::FOCUS_OUT, this, [this, box] { drawBox(graphics(), box, WELL); });
    on(MouseEvent::MOUSE_DOWN, this, [this] { stage()->setFocus(field_.get()); });
    relay(*field_, Event::CHANGE);
}

void TextInput::focus()
{
    stage()->setFocus(field_.get());
    field_->selectAll();
}

} // namespace glimmora
