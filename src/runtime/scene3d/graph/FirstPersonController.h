#pragma once

#include "runtime/scene3d/graph/ControllerBase.h"

namespace glimmora {

/// Turns its target by pan and tilt, in degrees, and walks it about. The target is left alone until update is called.
class FirstPersonController : public ControllerBase {
public:
    explicit FirstPersonController(std::shared_ptr<ObjectContainer3D> targetObject = {}, double panAngle = 0,
                                   double tiltAngle = 90, double minTiltAngle = -90, double maxTiltAngle = 90,
                                   int steps = 8);

    double panAngle;
    /// Positive looks down. Every update brings it back into its range.
    double tiltAngle;
    double minTiltAngle;
    double maxTiltAngle;
    /// An update covers one part in steps + 1 of the turn that is left.
    int steps;

    /// Forwards over the ground, and to the right. The next update makes the moves.
    void incrementWalk(double distance) { walk_ += distance; }
    void incrementStrafe(double distance) { strafe_ += distance; }
    void update();

private:
    double currentPan_;
    double currentTilt_;
    double walk_ = 0;
    double strafe_ = 0;
};

} // namespace glimmora
