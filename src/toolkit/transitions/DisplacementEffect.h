#pragma once

#include "platform/Pending.h"
#include "runtime/display/Sprite.h"

namespace glimmora {

/// Shows and hides an object through a burst of noise displacement and blur, and reports the end of each transition
/// with ContentEvent::ANIMATED_IN or ANIMATED_OUT. A transition that a newer one interrupts reports nothing.
class DisplacementEffect : public Sprite {
public:
    static constexpr double DURATION = 0.4;

    /// Takes the object as its child, at alpha 0. The object's alpha and filters are the effect's from then on.
    explicit DisplacementEffect(std::shared_ptr<DisplayObject> displayObject);

    /// The progress, from 0 (hidden) to 1 (shown).
    double inc = 0;

    /// Without delay and duration, the object is in before this returns.
    void animateIn(double delay = 0, double duration = DURATION);
    void animateOut(double delay = 0);
    /// Ends the frame step.
    void displacementComplete();

protected:
    /// The frame step.
    virtual void onEnter();
    virtual void onDisplacementIn();
    virtual void onDisplacementOut();
    virtual void animatedIn();
    virtual void animatedOut();
    /// Stops the running transition where it is.
    virtual void reset();

    std::shared_ptr<DisplayObject> displayObject_;

private:
    void run(double goal, double delay, double duration, void (DisplacementEffect::*completion)());
    const std::shared_ptr<const Picture>& perlinData();

    /// The target of the tween of `inc`, so that a host can tween the effect itself without stopping it.
    Owner progress_;
    int seed_;
    std::shared_ptr<const Picture> perlinData_;
    PendingPtr makingNoise_;
};

} // namespace glimmora
