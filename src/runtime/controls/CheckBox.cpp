/*
 * Builds a box, a tick and a caption, with the tick's visibility as the only record of the state.
 */
#include "runtime/controls/CheckBox.h"

#include "runtime/controls/ControlStyle.h"

namespace glimmora {
namespace {

constexpr double SIZE = 14;

} // namespace

using namespace ControlStyle;

CheckBox::CheckBox(std::string_view caption)
{
    buttonMode = true;
    mouseChildren = false;

    label_ = add<Label>(caption);
    // The label is taller than the box, so it starts at (14 - 18) / 2 = -2 to share its middle.
    label_->setPosition(SIZE + PADDING, (SIZE - ROW_HEIGHT) / 2);
    graphics().fillRoundRect({0, 0, label_->x() + label_->width() + PADDING, SIZE}, CORNER_RADIUS, FACE);

    drawBox(add<Shape>()->graphics(), {0, 0, SIZE, SIZE}, WELL);
    tick_ = add<Shape>();
    tick_->graphics().strokeLine({{3.5, 7}, {6, 9.75}, {10.5, 4.25}}, 1.75, ACCENT);
    setSelected(false);

    on(MouseEvent::CLICK, this, [this] { setSelected(!selected()); });
}

} // namespace glimmora
