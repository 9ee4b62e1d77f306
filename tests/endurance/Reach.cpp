/*
 * Finds where on the stage a press would arrive at an object, by trying points and asking the
 * pointer router what lies there, so covering objects count. The button search goes from a label
 * with the right text up to an ancestor that listens for clicks, and hands that to the same
 * probing.
 */
#include "endurance/Reach.h"

#include "runtime/display/PointerRouter.h"

namespace glimmora {

std::optional<Point> reach(const DisplayObject& object)
{
    if (!isShown(object))
        return {};
    Stage& stage = *object.stage();
    const Rect bounds = object.localBounds(), screen{0, 0, stage.stageWidth(), stage.stageHeight()};
    // The middle goes first, then points a tenth in from the edges, so a half-covered object can
    // still be reached.
    for (const Point share : {Point{0.5, 0.5}, {0.1, 0.5}, {0.9, 0.5}, {0.5, 0.1}, {0.5, 0.9}}) {
        const Point point =
            object.localToGlobal({bounds.x + share.x * bounds.width, bounds.y + share.y * bounds.height});
        if (!screen.contains(point))
            continue;
        // A hit on a descendant counts too.
        for (const DisplayObject* target = &pointerTargetAt(stage, point); target; target = target->parent())
            if (target == &object)
                return point;
    }
    return {};
}

std::optional<Point> reachButton(std::string_view text)
{
    for (const auto& field : findAll<TextField>()) {
        if (!isShown(*field) || field->text() != text)
            continue;
        // The topmost ancestor has no parent and is not tried.
        for (const Sprite* button = field->parent(); button->parent(); button = button->parent())
            if (button->hasEventListener(MouseEvent::CLICK.name))
                if (const auto point = reach(*button))
                    return point;
    }
    return {};
}

bool isControl(const DisplayObject& object)
{
    return object.cursor() != Cursor::Arrow || object.hasEventListener(MouseEvent::CLICK.name) ||
           object.hasEventListener(MouseEvent::MOUSE_DOWN.name) || object.hasEventListener(MouseEvent::ROLL_OVER.name);
}

} // namespace glimmora
