#include "engine/scene/CameraRig.h"

#include "engine/scene/CustomFirstPersonController.h"
#include "engine/scene/SubtleMouseOrbitController.h"
#include "runtime/core/FrameClock.h"

#include <algorithm>

namespace glimmora {

namespace {

/// The headphones' 577 units, and room for them to rock.
constexpr double FRAMED_WIDTH = 680;
constexpr double NEAREST = -Camera3D::DEFAULT_Z;
/// From any further back, a camera at the top of its sway would see the headphones waiting below the stage.
constexpr double FURTHEST = 2100;

constexpr double WHEEL_ZOOM = 0.005;
constexpr double WHEEL_SHIFT_FACTOR = 10;

} // namespace

CameraRig::CameraRig(Stage& stage)
    : tileLens(make<TileLens>(stage, FIELD_OF_VIEW)), camera(make<Camera3D>(tileLens)), projector(make<Camera3D>()),
      cameraController(make<SubtleMouseOrbitController>(camera)),
      projectorController_(make<CustomFirstPersonController>(projector))
{
    tileLens->far *= 2;
    fit(stage.stageWidth(), stage.stageHeight());
}

void CameraRig::start()
{
    everyFrame(this, [this] {
        cameraController->onEnterFrame();
        projectorController_->onEnterFrame();
    });
    cameraController->enable();
}

void CameraRig::fit(double width, double height)
{
    if (width <= 0 || height <= 0)
        return;
    // The lens's own field of view is the user's zoom, which this must not undo.
    const double widthPerDistance = 2 * std::tan(radians(FIELD_OF_VIEW / 2)) * width / height;
    const double distance = std::clamp(FRAMED_WIDTH / widthPerDistance, NEAREST, FURTHEST);
    const double stretch = camera->z < 0 ? distance / -camera->z : 1;
    camera->setPosition({camera->x * stretch, camera->y * stretch, -distance});
}

void CameraRig::onMouseWheelZoom(View3D& view, const MouseEvent& event)
{
    if (event.modifiers.ctrl)
        view.camera->z += event.delta * (event.modifiers.shift ? WHEEL_SHIFT_FACTOR : 1);
    else
        view.camera->lens->fieldOfView *= 1 - event.delta * WHEEL_ZOOM;
}

void CameraRig::toggleCamera(View3D& view)
{
    view.camera = view.camera == camera ? projector : camera;
    cameraController->setActive(view.camera == camera);
    projectorController_->setActive(view.camera == projector);
}

} // namespace glimmora
