#pragma once

#include "runtime/display/Stage.h"

namespace glimmora {

/// What the pointer does, as far as its events reach the stage. Positions are in stage units.
struct StageMouse {
    static void bind(Stage& stage);

    /// Listens on the stage, which must have been bound.
    template <class E, class T, class Handler>
    static void addEventListener(EventType<E> type, T* owner, Handler handler, int priority = 0)
    {
        stage().on(type, owner, std::move(handler), priority);
    }

    static bool isMouseDown();
    /// Follows the pointer from its second move over the stage, and steps back to lastStagePos when it leaves.
    static Point stagePos();
    static Point lastStagePos();
    static Point stagePosAtLastDown();
    static Point stagePosAtLastUp();
    /// From the last move of the frame before to the last move of this one.
    static Point moveSinceLastFrame();

private:
    static Stage& stage();
};

} // namespace glimmora
