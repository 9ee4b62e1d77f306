/*
 * Gives the panel controls a common text format and box.
 */
#include "runtime/controls/ControlStyle.h"

#include "runtime/text/Font.h"

namespace glimmora::ControlStyle {

TextFormat textFormat()
{
    return {.font = std::string(Font::BOOK), .size = 12, .color = TEXT, .letterSpacing = 0.25};
}

void drawBox(Graphics& graphics, const Rect& box, Rgb face, Rgb edge)
{
    // The edge is what the face, one unit smaller on each side, leaves uncovered.
    graphics.clear().fillRoundRect(box, CORNER_RADIUS, edge).fillRoundRect(box.grown(-1, -1), CORNER_RADIUS - 1, face);
}

} // namespace glimmora::ControlStyle
