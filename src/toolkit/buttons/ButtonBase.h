#pragma once

#include "runtime/display/InputEvents.h"
#include "runtime/display/Sprite.h"

namespace glimmora {

/// The base of all buttons: it shows the hand, and is itself the target of whatever happens over its children.
class ButtonBase : public Sprite {
public:
    ButtonBase();

protected:
    /// Replaces the button's own drawing with an unseen rectangle of its present size. Call it once the parts exist.
    void setupHit();

    virtual void onOver() {}
    virtual void onOut() {}
};

} // namespace glimmora
