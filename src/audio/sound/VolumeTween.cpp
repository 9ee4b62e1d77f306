/*
 * Moves volumes gradually by stepping a shared list of ramps once a frame. Starting a ramp records
 * the present volume and time, and each step works out the volume from the time elapsed, so uneven
 * frames do not add up to an error. A finished ramp calls back and is then erased.
 */
#include "audio/sound/VolumeTween.h"

#include "runtime/core/FrameClock.h"
#include "runtime/core/Numbers.h"

#include <list>

namespace glimmora {

/// Runs all ramps from one frame handler.
class VolumeTween::Runner : public Owner {
public:
    static Runner& shared()
    {
        static std::optional<Runner> runner;
        static const ResetAfterRun reset{[] { runner.reset(); }};
        return runner ? *runner : runner.emplace();
    }

    Runner() { everyFrame(this, &Runner::step); }

    void add(VolumeTween ramp) { ramps_.push_back(std::move(ramp)); }

private:
    void step()
    {
        for (auto ramp = ramps_.begin(); ramp != ramps_.end();)
            ramp = ramp->step() ? ramps_.erase(ramp) : std::next(ramp);
    }

    // A list, because onComplete may start another ramp while step() is iterating, and adding to
    // it leaves iterators valid.
    std::list<VolumeTween> ramps_;
};

void VolumeTween::start(std::shared_ptr<Audible> target, double volume, double seconds, Callback<> onComplete)
{
    if (target)
        Runner::shared().add({std::move(target), volume, seconds, std::move(onComplete)});
}

// The starting volume is read through target_, which must stay declared before from_, since the
// parameter has been moved from by then.
VolumeTween::VolumeTween(std::shared_ptr<Audible> target, double volume, double seconds, Callback<> onComplete)
    : target_(std::move(target)), from_(target_->transform().volume), to_(volume),
      startTime_(frameClock().milliseconds()), duration_(seconds * 1000), onComplete_(std::move(onComplete))
{
}

bool VolumeTween::step() const
{
    const double elapsed = frameClock().milliseconds() - startTime_;
    if (elapsed <= 0)
        return false;

    const bool complete = elapsed + FrameClock::SLACK >= duration_;
    // From 1 to 0 over 0.5 seconds, 125 ms give 0.75. The pan is read afresh so that a change
    // during the ramp survives.
    target_->setTransform({mix(from_, to_, complete ? 1 : elapsed / duration_), target_->transform().pan});
    if (complete)
        onComplete_();
    return complete;
}

} // namespace glimmora
