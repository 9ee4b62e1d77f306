#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Run.h"
#include "runtime/tween/Ease.h"

#include <vector>

namespace glimmora {

/// What a new tween does to the other tweens of its target. A replaced tween's completion never runs.
enum class Overwrite {
    All,  ///< stops them all at once, waiting ones included
    Auto, ///< when it starts to run, takes the properties that it shares from those that are running
    None,
};

/// One animated property. `begin` reads the present value and gives the function that shows a share of the way.
struct Track {
    MemberId property;
    std::function<std::function<void(double)>()> begin;
};

/// Everything that makes a tween. Without a target it is a delayed call.
struct TweenPlan {
    const Owner* target = nullptr;
    double duration = 0;
    double delay = 0;
    Ease ease = quadOut;
    std::vector<Track> tracks;
    Callback<> onUpdate;
    Callback<> onComplete;
};

/// Runs the tweens and delayed calls, before each frame's handlers. What falls due within one frame happens in the
/// order of its times. Callers use the functions of Tween.h.
class Tweener : public Owner, public Singleton<Tweener> {
public:
    Tweener();
    ~Tweener() override;

    Overwrite defaultOverwrite = Overwrite::All;

    void start(TweenPlan plan, Overwrite overwrite);
    void stopTweensOf(const Owner& target);
    void cancelCalls(const Owner* owner, MemberId method);

private:
    struct Running;

    void advance();
    void begin(Running& tween);
    void show(Running& tween, double progress);
    void finish(Running& tween);

    std::vector<std::shared_ptr<Running>> tweens_;
};

} // namespace glimmora
