#pragma once

#include "platform/Cameras.h"

namespace glimmora {

/// The cameras that a test plugs in; there are none at first: `machine.cameras().devices.push_back({})`.
class ScriptedCameras final : public Cameras {
public:
    struct Device {
        std::string name = "Webcam";
        CameraPosition position = CameraPosition::Unknown;
        /// What it delivers whenever it is asked. A silent camera has none.
        std::optional<Pixels> frame = Pixels{1, 1, {128, 128, 128, 255}};
        CameraStream::State state = CameraStream::State::Running;
    };
    /// A prompt that is dismissed leaves the question open.
    enum class Permission { Unanswered, Allowed, Refused, Dismissed };

    std::vector<Device> devices;
    Permission permission = Permission::Allowed;
    /// The index of every camera that has been opened, in order, and how many are open now.
    std::vector<std::size_t> opened;
    int inUse = 0;

    std::vector<CameraInfo> list() override;
    bool allowed() const override { return permission == Permission::Allowed; }
    std::unique_ptr<CameraStream> open(std::size_t index, CameraMode mode) override;
};

} // namespace glimmora
