#pragma once

#include "runtime/tween/DelayedCall.h"
#include "toolkit/transitions/DisplacementEffect.h"

namespace glimmora {

/// A displacement with sideways static, strong at first and then faint. The object goes on jittering for a moment
/// after it has settled, and only then is it reported as in.
class DisplacementGlitchEffect : public DisplacementEffect {
public:
    explicit DisplacementGlitchEffect(std::shared_ptr<DisplayObject> displayObject);

protected:
    void onEnter() override;
    void onDisplacementIn() override;
    void reset() override;

private:
    DisplacementMapFilter dmFilter_;
    int staticTimes_ = 0; ///< the frames of strong static that are left
    PendingCall hold_;
};

} // namespace glimmora
