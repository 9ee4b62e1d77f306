#pragma once

#include "capture/camera/CameraCheck.h"
#include "capture/camera/Video.h"

#include <map>

namespace glimmora {

/// The phone's search: it tries every camera in turn, and asks for no permission. Destroying it ends the search.
class MobileCameraDetection : public EventDispatcher {
public:
    /// Ends with COMPLETE if a camera works, and otherwise with CANCEL, which may come before this returns.
    void start();

    /// The first working front camera, or else back camera, or else any other, or else none. It is not in use.
    std::shared_ptr<Camera> getBestCamera() const;

private:
    void nextCamera();
    void checked(bool works);

    std::shared_ptr<Camera> camera_;
    std::shared_ptr<Video> video_ = make<Video>();
    std::shared_ptr<CameraCheck> check_;
    std::size_t next_ = 0;
    /// The first camera that worked at each position. Positions sort in order of preference.
    std::map<CameraPosition, std::shared_ptr<Camera>> working_;
};

} // namespace glimmora
