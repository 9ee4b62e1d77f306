/*
 * Feeds keys and mouse drags into the inherited walk, strafe, pan and tilt. Key steps come through
 * callbacks bound in setUp, while onEnterFrame handles drags and then calls update.
 */
#include "engine/scene/CustomFirstPersonController.h"

#include "foundation/input/StageKeyBoard.h"
#include "foundation/input/StageMouse.h"

namespace glimmora {

namespace {

constexpr double STEP = 20;

} // namespace

void CustomFirstPersonController::setUp()
{
    bindStep('W', STEP, 0);
    bindStep('S', -STEP, 0);
    bindStep('A', 0, -STEP);
    bindStep('D', 0, STEP);
}

void CustomFirstPersonController::bindStep(unsigned key, double walk, double strafe)
{
    const auto step = [this, walk, strafe] {
        // The keys stay bound while the controller is inactive, so each step checks at the time of
        // the press.
        if (!active_)
            return;
        incrementWalk(walk);
        incrementStrafe(strafe);
    };
    StageKeyBoard::bindKey(key, {this, step}, {}, {}, true);
}

void CustomFirstPersonController::onEnterFrame()
{
    if (!active_)
        return;
    if (StageMouse::isMouseDown()) {
        const Point move = StageMouse::moveSinceLastFrame();
        // A drag of 10 units turns the camera by 10 * 0.3 = 3 degrees.
        panAngle += move.x * SCALEMOUSEMOVEMENTS;
        tiltAngle += move.y * SCALEMOUSEMOVEMENTS;
    }
    update();
}

} // namespace glimmora
