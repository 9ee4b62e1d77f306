#pragma once

#include "runtime/display/Graphics.h"
#include "runtime/text/TextFormat.h"

/// The look that the panel controls share: pale text on slate, readable over any picture.
namespace glimmora::ControlStyle {

inline constexpr Rgb TEXT = 0xEEF2F6, FACE = 0x1B2028, RAISED = 0x323B48, EDGE = 0x46505F, WELL = 0x0E1116,
                     FILL = 0x1F4F6E, ACCENT = 0x4FB8F5;
/// Of buttons, combo boxes and the rows of their lists.
inline constexpr double ROW_HEIGHT = 18;
inline constexpr double CORNER_RADIUS = 2;
/// Between a control's edge and its text.
inline constexpr double PADDING = 4;

TextFormat textFormat();

/// Replaces the drawing with a rounded box that has a hairline edge.
void drawBox(Graphics& graphics, const Rect& box, Rgb face, Rgb edge = EDGE);

} // namespace glimmora::ControlStyle
