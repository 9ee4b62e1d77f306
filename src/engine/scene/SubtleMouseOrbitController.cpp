/*
 * Moves the camera a step each frame towards a goal, then turns it back to the origin. nextLean
 * makes that goal from the pointer, the sway or a blend of the two. idleCounter sets the blend,
 * and swayCounter holds the goal at the centre at first.
 */
#include "engine/scene/SubtleMouseOrbitController.h"

#include "foundation/config/AnimationTime.h"
#include "foundation/input/StageMouse.h"
#include "runtime/display/Stage.h"

namespace glimmora {

namespace {

constexpr int IDLE_FRAMES = 180;

/// From the stage's centre, as shares of its size.
Point pointerOffset()
{
    const Stage& stage = *Stage::singleton;
    if (stage.stageWidth() <= 0 || stage.stageHeight() <= 0)
        return {};
    const Point pointer = StageMouse::stagePos();
    return {pointer.x / stage.stageWidth() - 0.5, pointer.y / stage.stageHeight() - 0.5};
}

// A figure of eight on its side, since y swings twice as fast as x. It stays within 0.5 either
// way, like pointerOffset.
Point sway()
{
    const double angle = animationMilliseconds() * SubtleMouseOrbitController::AUTOROTATE_SPEED;
    return Point{std::sin(angle), std::sin(2 * angle)} * 0.5;
}

void countDown(int& counter)
{
    if (counter > 0)
        --counter;
}

} // namespace

void SubtleMouseOrbitController::onEnterFrame()
{
    if (!active_ || !targetObject)
        return;
    const Point lean = nextLean();
    ObjectContainer3D& camera = *targetObject;
    camera.x = mix(camera.x, lean.x * camera.z, ease);
    camera.y = mix(camera.y, lean.y * -camera.z, ease);
    camera.lookAt({0, 0, 0});
}

Point SubtleMouseOrbitController::nextLean()
{
    if (StageMouse::moveSinceLastFrame() == Point{})
        countDown(idleCounter);
    else
        idleCounter = IDLE_FRAMES;

    Point lean;
    if (idleCounter > 0) {
        countDown(swayCounter);
        if (swayCounter < FADE_FRAMES)
            lean = pointerOffset() * (1 - fadeLeft(swayCounter));
    }
    // With swayRangeMultiplier at 1, an idleCounter of 45 gives pointer and sway half each.
    if (idleCounter < FADE_FRAMES)
        lean = lean * fadeLeft(idleCounter) + sway() * (1 - fadeLeft(idleCounter));

    countDown(swayCounter);
    return swayCounter > FADE_FRAMES ? Point{} : lean * (1 - fadeLeft(swayCounter));
}

} // namespace glimmora
