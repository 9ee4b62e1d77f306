#pragma once

#include "runtime/display/InputEvents.h"
#include "runtime/display/Sprite.h"

namespace glimmora {

/// A dot that the user drags onto an eye. Its origin is where the eye is.
class Handle : public Sprite {
public:
    /// A `touchRadius` above 0 enlarges the area that can be pressed.
    Handle(Point lock, std::shared_ptr<DisplayObject> marker, double touchRadius = 0);

    /// The template's eye point that it stands for, and on which it starts.
    const Point lock;

    /// Jumps under the pointer and follows it until the next release. The press goes no further.
    void startDrag(MouseEvent& press);

private:
    void follow(const MouseEvent& event);
};

} // namespace glimmora
