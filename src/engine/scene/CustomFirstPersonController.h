#pragma once

#include "engine/scene/IControllerCustom.h"
#include "runtime/scene3d/graph/FirstPersonController.h"

namespace glimmora {

/// Turns a camera as the mouse is dragged, and walks it with W, A, S and D.
class CustomFirstPersonController : public FirstPersonController, public IControllerCustom {
public:
    /// Degrees for each unit that the pointer moves.
    static constexpr double SCALEMOUSEMOVEMENTS = 0.3;

    using FirstPersonController::FirstPersonController;

    void onEnterFrame() override;
    void setActive(bool active) override { active_ = active; }
    bool active() const override { return active_; }

protected:
    void setUp() override;

private:
    void bindStep(unsigned key, double walk, double strafe);

    bool active_ = false;
};

} // namespace glimmora
