/*
 * Turns a label style into a text field. A weight other than Book gets the medium font, and the
 * text goes in last.
 */
#include "toolkit/common/Label.h"

#include "foundation/typography/TextFactory.h"

namespace glimmora {

std::shared_ptr<TextField> makeLabel(std::string_view text, const LabelStyle& style)
{
    BaseTextFormat format;
    format.letterSpacing = style.letterSpacing;
    const FontClass& font = style.weight == Weight::Book ? FuturaStdBook : FuturaStdMedium;
    auto label = TextFactory::create(font, format, style.colour, style.size);
    label->setText(text);
    return label;
}

} // namespace glimmora
