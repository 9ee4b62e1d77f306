/*
 * Creates text fields and styles them: the font, colour and size arguments are first merged into a
 * format, whose settings then go onto the field.
 */
#include "foundation/typography/TextFactory.h"

#include "foundation/typography/StyleGenerator.h"

namespace glimmora {

std::shared_ptr<TextField> TextFactory::create(const FontClass& fontClass, Format format, std::uint32_t colour,
                                               int size)
{
    auto field = make<TextField>();
    apply(*field, fontClass, std::move(format), colour, size);
    return field;
}

std::shared_ptr<TextField> TextFactory::getText(const FontClass& fontClass, Format format, std::uint32_t colour,
                                                int size)
{
    return create(fontClass, std::move(format), colour, size);
}

void TextFactory::apply(TextField& field, const FontClass& fontClass, Format format, std::uint32_t colour, int size)
{
    // A format that was passed is this call's own copy; the shared one is changed in place, so the
    // writes below outlast the call.
    BaseTextFormat& style = format ? *format : StyleGenerator::getStyle();
    style.font = FontGenerator::getFont(fontClass ? fontClass : style.fontClass).fontName();
    if (colour != KEEP_COLOUR)
        style.color = colour;
    // A size of 12 followed by a call with neither format nor size gives 12 again, if no other
    // style was asked for in between.
    if (size != KEEP_SIZE)
        style.size = size;

    field.setText("");
    field.selectable = style.selectable;
    field.mouseEnabled = style.mouseEnabled;
    field.setAutoSize(style.autoSize);
    field.setDefaultTextFormat(style);
    field.multiline = style.multiline;
    if (style.multiline)
        field.setWordWrap(style.wordWrap);
    if (style.width > 0)
        field.setWidth(style.width);
}

} // namespace glimmora
