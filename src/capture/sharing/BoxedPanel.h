#pragma once

#include "capture/common/ButtonRow.h"

namespace glimmora {

/// A row of buttons on a half-transparent box. It starts hidden, and takes the pointer only while it is shown.
class BoxedPanel : public Sprite {
protected:
    static constexpr Point PADDING{20, 16};

    BoxedPanel();

    /// Draws the box round content of that size, whose corner is at PADDING.
    void enclose(double width, double height);
    void showBox(double delay, Ease ease = quintOut) { fadeBox(true, delay, ease); }
    void hideBox(double delay, Ease ease = quintOut) { fadeBox(false, delay, ease); }

    std::shared_ptr<Shape> box_;
    std::shared_ptr<ButtonRow> row_;

private:
    void fadeBox(bool show, double delay, Ease ease);
};

} // namespace glimmora
