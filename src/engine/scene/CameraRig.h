#pragma once

#include "engine/scene/IControllerCustom.h"
#include "engine/scene/TileLens.h"
#include "runtime/scene3d/View3D.h"

namespace glimmora {

/// The camera through which the user looks, the projector camera of the particle programs, and their controllers.
class CameraRig : public Owner {
public:
    static constexpr double FIELD_OF_VIEW = 42;

    explicit CameraRig(Stage& stage);

    const std::shared_ptr<TileLens> tileLens;
    const std::shared_ptr<Camera3D> camera;
    const std::shared_ptr<Camera3D> projector;
    const std::shared_ptr<IControllerCustom> cameraController;

    /// Runs the controllers in every frame from now on, with the main camera's switched on.
    void start();
    /// Takes the main camera as far back as a view of that size needs to show the whole head with its headphones.
    void fit(double width, double height);

    // Tools for a developer to bind while working on the scene.
    /// Zooms the view's camera, or with Ctrl moves it.
    static void onMouseWheelZoom(View3D& view, const MouseEvent& event);
    /// Gives the view the other camera, and the controls with it.
    void toggleCamera(View3D& view);

private:
    const std::shared_ptr<IControllerCustom> projectorController_;
};

} // namespace glimmora
