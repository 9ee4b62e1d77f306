/*
 * Sets up a text field that sizes itself until confine fixes its width and height.
 */
#include "runtime/controls/Label.h"

#include "runtime/controls/ControlStyle.h"

namespace glimmora {

Label::Label(std::string_view text)
{
    mouseEnabled = selectable = false;
    setDefaultTextFormat(ControlStyle::textFormat());
    setAutoSize(AutoSize::Left);
    setText(text);
}

void Label::confine(double width, TextAlign align)
{
    // Starts from the present format so that only the alignment changes.
    TextFormat format = defaultTextFormat();
    format.align = align;
    setDefaultTextFormat(format);
    setAutoSize(AutoSize::None);
    setWidth(width);
    setHeight(ControlStyle::ROW_HEIGHT);
}

} // namespace glimmora
