#pragma once

#include "runtime/display/Sprite.h"

namespace glimmora {

/// A column of controls that grows away from a corner, which is its origin.
class SubGUI : public Sprite {
public:
    enum Alignment { LEFT, RIGHT };
    enum Direction { DOWN, UP };
    static constexpr int SPACING = 4;

    SubGUI(Alignment alignment, Direction direction) : alignment_(alignment), direction_(direction) {}

    /// How far from the corner the next control goes. Adding to one leaves a gap.
    int cursorX = SPACING;
    int cursorY = SPACING;

    /// Stacks a control in a row of its own.
    void addChild(const std::shared_ptr<DisplayObject>& control);
    /// Places a control beside the previous one, and leaves the row open.
    void addChildH(const std::shared_ptr<DisplayObject>& control);

    void updateFromTargets();
    /// From now on passes on the CHANGE and SELECT events of the bound controls that are in the column now.
    void enableChangeListeners();

private:
    void place(const std::shared_ptr<DisplayObject>& control);

    Alignment alignment_;
    Direction direction_;
};

} // namespace glimmora
