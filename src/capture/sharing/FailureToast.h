#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/tween/DelayedCall.h"

namespace glimmora {

class Confirmation;

/// Says for a few seconds what has gone wrong, in a toast that stands on this object's origin.
class FailureToast : public Sprite {
public:
    FailureToast();

    /// Takes the place of the message that is on show.
    void show(const std::string& message, double delay = 0);
    void hide();

private:
    std::shared_ptr<Confirmation> toast_;
    PendingCall timeUp_;
};

} // namespace glimmora
