/*
 * Plays the part of the cameras and of the user who permits them. A stream keeps only an index and
 * looks up the permission and the device at each call, so a test can change either while the
 * stream is open. The streams also count themselves in inUse as they come and go, so the
 * ScriptedCameras object must outlive them.
 */
#include "support/scripted/ScriptedCameras.h"

namespace glimmora {

namespace {

class ScriptedStream final : public CameraStream {
public:
    ScriptedStream(ScriptedCameras& cameras, std::size_t index) : cameras_(cameras), index_(index) { ++cameras_.inUse; }
    ~ScriptedStream() override { --cameras_.inUse; }

    State state() const override
    {
        using Permission = ScriptedCameras::Permission;
        switch (cameras_.permission) {
        case Permission::Unanswered: return State::Opening;
        case Permission::Refused: return State::Refused;
        case Permission::Dismissed: return State::Failed;
        // The index is checked at each call because the list may have shrunk since the stream was
        // opened. takeFrame relies on this: Running implies a valid index.
        default: return index_ < cameras_.devices.size() ? cameras_.devices[index_].state : State::Failed;
        }
    }

    std::optional<Pixels> takeFrame() override
    {
        return state() == State::Running ? cameras_.devices[index_].frame : std::nullopt;
    }

private:
    ScriptedCameras& cameras_;
    std::size_t index_;
};

} // namespace

std::vector<CameraInfo> ScriptedCameras::list()
{
    std::vector<CameraInfo> cameras;
    for (const Device& device : devices)
        cameras.push_back({device.name, device.position});
    return cameras;
}

std::unique_ptr<CameraStream> ScriptedCameras::open(std::size_t index, CameraMode)
{
    opened.push_back(index);
    return std::make_unique<ScriptedStream>(*this, index);
}

} // namespace glimmora
