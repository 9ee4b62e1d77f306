/*
 * Gathers the bound stage's pointer events into one shared state, which the static queries read.
 * Moves collect in a list until the frame call measures the way from the first to the last. bind()
 * must come before addEventListener(), since stage() throws without it.
 */
#include "foundation/input/StageMouse.h"

#include "foundation/diagnostics/Trace.h"
#include "runtime/core/FrameClock.h"

#include <stdexcept>

namespace glimmora {

namespace {

struct Mouse : Owner {
    Stage* stage = nullptr;
    bool isDown = false;
    bool mouseActive = false; ///< the pointer is known to be over the stage
    Point position, lastPosition, atLastDown, atLastUp, frameMove;
    /// It begins with the last move of the frames before, from which this frame's way is measured.
    std::vector<Point> movesSinceLastFrame;

    void onDown(const MouseEvent& event)
    {
        isDown = true;
        atLastDown = event.stagePosition;
    }

    void onUp(const MouseEvent& event)
    {
        isDown = false;
        atLastUp = event.stagePosition;
    }

    void onMove(const MouseEvent& event)
    {
        movesSinceLastFrame.push_back(event.stagePosition);
        // The first move after the pointer arrives only marks it as active. After moves to x 10,
        // 20 and 30, position is 30 and lastPosition 20, and leaving then sets position back to
        // 20.
        if (mouseActive)
            lastPosition = std::exchange(position, event.stagePosition);
        mouseActive = true;
    }

    void onLeave()
    {
        mouseActive = false;
        position = lastPosition;
    }

    void onFrame()
    {
        // The list is empty only before the very first move. This return also keeps end() - 1
        // below valid.
        if (movesSinceLastFrame.empty())
            return;
        // If 10 was kept and moves to 14 and 19 follow, the way is 9 and 19 is kept. A next frame
        // without moves then measures from 19 to 19 and gives 0.
        frameMove = movesSinceLastFrame.back() - movesSinceLastFrame.front();
        movesSinceLastFrame.erase(movesSinceLastFrame.begin(), movesSinceLastFrame.end() - 1);
    }
};

std::optional<Mouse> mouseState;
const ResetAfterRun resetMouse{[] { mouseState.reset(); }};

Mouse& mouse()
{
    return mouseState ? *mouseState : mouseState.emplace();
}

} // namespace

void StageMouse::bind(Stage& stage)
{
    // Only the address is kept, so the stage has to outlive its use here.
    mouse().stage = &stage;
    dtrace("StageMouse bound to stage.");
    stage.on(MouseEvent::MOUSE_DOWN, &mouse(), &Mouse::onDown);
    stage.on(MouseEvent::MOUSE_UP, &mouse(), &Mouse::onUp);
    stage.on(MouseEvent::MOUSE_MOVE, &mouse(), &Mouse::onMove);
    stage.on(Event::MOUSE_LEAVE, &mouse(), &Mouse::onLeave);
    everyFrame(&mouse(), &Mouse::onFrame);
}

Stage& StageMouse::stage()
{
    if (!mouse().stage)
        throw std::logic_error("StageMouse is not bound to a stage");
    return *mouse().stage;
}

bool StageMouse::isMouseDown()
{
    return mouse().isDown;
}

Point StageMouse::stagePos()
{
    return mouse().position;
}

Point StageMouse::lastStagePos()
{
    return mouse().lastPosition;
}

Point StageMouse::stagePosAtLastDown()
{
    return mouse().atLastDown;
}

Point StageMouse::stagePosAtLastUp()
{
    return mouse().atLastUp;
}

Point StageMouse::moveSinceLastFrame()
{
    return mouse().frameMove;
}

} // namespace glimmora
