#pragma once

#include "runtime/core/Timer.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/tween/DelayedCall.h"

namespace glimmora {

/// Lets a finger drag a list through a band of the screen, unless all of the list fits there.
/// The list must outlast it.
class ListEnabler : public Owner {
public:
    ListEnabler(DisplayObject& list, int viewHeight, int viewY);

    /// Leaves the list where it is, for good.
    void destroy();

private:
    void onPress();
    void onMove();
    void onRelease();
    void tick();

    DisplayObject& obj_;
    int viewHeight_;
    int viewY_;
    int startY_ = 0; ///< the pointer at the press, in the list's coordinates
    int initY_ = 0;  ///< the list at the press
    int targetY_ = 0;
    Timer timer_;
    PendingCall follow_;
};

} // namespace glimmora
