#pragma once

#include "runtime/display/Stage.h"

namespace glimmora {

/// The object that gets pointer events at a point of the stage: the stage itself where there is no other.
/// An object that takes the pointer is preferred to the plain drawings beside it, also to those above it.
DisplayObject& pointerTargetAt(Stage& stage, Point point);

/// Turns the platform's pointer reports into mouse events on the display list.
class PointerRouter {
public:
    explicit PointerRouter(Stage& stage) : stage_(stage) {}

    void handle(const PointerInput& input);
    /// Looks again at what lies under the pointer, for things move, hide and stop taking input under a still one.
    void refresh();

private:
    void send(DisplayObject& target, MouseEvent::Type type, double delta = 0);
    void hover(DisplayObject* target);
    void showCursor(const DisplayObject* target);

    Stage& stage_;
    Modifiers modifiers_;
    bool present_ = false;
    Cursor cursor_ = Cursor::Arrow;
    std::weak_ptr<DisplayObject> pressed_;
    std::vector<std::weak_ptr<DisplayObject>> hovered_; ///< the target, then its ancestors
};

} // namespace glimmora
