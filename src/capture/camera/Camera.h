#pragma once

#include "platform/Cameras.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/picture/Picture.h"

namespace glimmora {

/// The user's answer to the permission prompt.
class StatusEvent : public Event {
public:
    static constexpr EventType<StatusEvent> STATUS{"status"};
    static constexpr std::string_view CAMERA_MUTED = "Camera.Muted", CAMERA_UNMUTED = "Camera.Unmuted";

    StatusEvent(EventType<StatusEvent> type, std::string_view code) : Event(type), code(code) {}

    std::string_view code;
};

/// One of the machine's cameras. The device is in use exactly while the camera is attached to a Video; attaching it
/// is also what asks for permission. It sends STATUS, CHANGE with each frame, and CANCEL when it cannot go on.
class Camera : public EventDispatcher {
public:
    static constexpr CameraMode MODE{.width = 640, .height = 480, .framesPerSecond = 30};
    static constexpr double FULL_ACTIVITY = 100;

    static std::size_t count();
    /// None where there is no such camera. The default one has the index 0.
    static std::shared_ptr<Camera> getCamera(std::size_t index = 0);

    explicit Camera(std::size_t index) : index_(index) {}

    std::string name() const { return info().name; }
    CameraPosition position() const { return info().position; }
    /// True while the user has not allowed the use of cameras.
    bool muted() const;
    /// It has been asked for, and neither the user nor the device has answered yet.
    bool opening() const { return stream_ && state_ == CameraStream::State::Opening; }

    /// The frames of the last second.
    double currentFPS() const { return static_cast<double>(arrivals_.size()); }
    /// How much the picture is changing, from 0 to FULL_ACTIVITY; -1 before the first frame.
    double activityLevel() const { return activityLevel_; }
    /// The newest frame, upright and unmirrored. None before the first.
    const std::shared_ptr<const Picture>& frame() const { return frame_; }

private:
    friend class Video;

    void acquire();
    void release();
    CameraInfo info() const;
    void poll();
    void reportState();
    void receive(Pixels pixels);

    std::size_t index_;
    int users_ = 0;
    std::unique_ptr<CameraStream> stream_;
    CameraStream::State state_ = CameraStream::State::Opening;
    bool asking_ = false;
    std::vector<double> arrivals_; ///< in seconds
    double activityLevel_ = -1;
    std::shared_ptr<const Picture> frame_;
};

} // namespace glimmora
