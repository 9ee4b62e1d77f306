#pragma once

#include "capture/camera/CameraCheck.h"
#include "capture/camera/Video.h"

namespace glimmora {

struct CameraDetectionResult {
    static constexpr std::string_view NO_CAMERAS = "noCameras", NO_PERMISSION = "noPermission",
                                      NO_SUCCESS = "noSuccess", SUCCESS = "success";
};

class CameraDetectionEvent : public Event {
public:
    static constexpr EventType<CameraDetectionEvent> RESOLVE{"cameraResolved"};

    explicit CameraDetectionEvent(EventType<CameraDetectionEvent> type, std::shared_ptr<Camera> camera = nullptr,
                                  std::string_view code = {}, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable), camera(std::move(camera)), code(code)
    {
    }

    /// None unless the code is SUCCESS. A listener that attaches it at once takes the device over without a break.
    const std::shared_ptr<Camera> camera;
    const std::string_view code;
};

/// The desktop's search for a camera that is allowed and delivers pictures: the default one, then the others.
class CameraDetection : public EventDispatcher {
public:
    /// Exactly one RESOLVE follows, unless it is disposed first. That may come before this returns.
    void begin();
    /// Ends the search and lets go of the camera.
    void dispose();

private:
    static constexpr double permissionsDelay_ = 200; ///< milliseconds
    static constexpr int permissionsDenyCount_ = 2;

    static std::shared_ptr<Camera> getDefaultCamera() { return Camera::getCamera(); }
    void askPermission();
    void tickPermissionsCheck();
    bool isPermissionBoxClosed() const { return !camera_->opening(); }
    void onCamStatus(const StatusEvent& event);
    void havePermissions();
    void checkCamera();
    void checked(bool works);
    void nextCamera();
    void dropCamera();
    void dispatch(std::string_view code);

    std::shared_ptr<Camera> camera_;
    std::shared_ptr<Video> video_ = make<Video>();
    std::shared_ptr<CameraCheck> check_;
    Timer poll_{permissionsDelay_};
    std::string defaultName_;
    std::size_t count_ = 0;
    std::size_t next_ = 0;
};

} // namespace glimmora
