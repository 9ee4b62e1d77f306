#pragma once

#include "runtime/display/Sprite.h"

namespace glimmora {

/// Holds a capture view while it runs, and while it breaks up afterwards.
class CaptureContainer : public Sprite {
public:
    /// Glitches the view out and then lets go of it. From now on it takes no pointer input.
    void dismiss(std::shared_ptr<DisplayObject> view);

private:
    void faceRemoved(const Event& event);
};

} // namespace glimmora
