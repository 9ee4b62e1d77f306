/*
 * Eases the current pan and tilt towards the wanted angles on each update, then applies them and
 * the gathered moves to the target.
 */
#include "runtime/scene3d/graph/FirstPersonController.h"

#include "runtime/core/Numbers.h"

namespace glimmora {

FirstPersonController::FirstPersonController(std::shared_ptr<ObjectContainer3D> targetObject, double panAngle,
                                             double tiltAngle, double minTiltAngle, double maxTiltAngle, int steps)
    : ControllerBase(std::move(targetObject)), panAngle(panAngle), tiltAngle(tiltAngle), minTiltAngle(minTiltAngle),
      maxTiltAngle(maxTiltAngle), steps(steps), currentPan_(panAngle), currentTilt_(tiltAngle)
{
}

void FirstPersonController::update()
{
    // Should the limits cross, the minimum wins.
    tiltAngle = std::max(minTiltAngle, std::min(tiltAngle, maxTiltAngle));
    // 8 steps give a share of 1/9; 0 or fewer give 1, which turns all the way at once.
    const double share = 1.0 / (std::max(steps, 0) + 1);
    currentPan_ = mix(currentPan_, panAngle, share);
    currentTilt_ = mix(currentTilt_, tiltAngle, share);

    // Emptied before the check for a target, so moves made without one are dropped, not saved up.
    const double walk = std::exchange(walk_, 0), strafe = std::exchange(strafe_, 0);
    if (!targetObject)
        return;
    // Moves follow the eased pan and ignore tilt, so y stays as it is. At a pan of 90, walking
    // adds to x and strafing takes from z.
    const double sine = std::sin(radians(currentPan_)), cosine = std::cos(radians(currentPan_));
    targetObject->rotationX = currentTilt_;
    targetObject->rotationY = currentPan_;
    targetObject->x += walk * sine + strafe * cosine;
    targetObject->z += walk * cosine - strafe * sine;
}

} // namespace glimmora
