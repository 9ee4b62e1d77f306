#include "runtime/tween/Tweener.h"

#include "runtime/core/FrameClock.h"

#include <algorithm>
#include <tuple>

namespace glimmora {

struct Tweener::Running {
    TweenPlan plan;
    Tether target;
    Overwrite overwrite;
    double start; ///< in seconds of the frame clock
    /// One for each track once the tween has begun; emptied where a newer tween has taken the property.
    std::vector<std::function<void(double)>> shows;
    bool begun = false;
    bool over = false;

    double end() const { return start + plan.duration; }
    bool live() const { return !over && (plan.target ? target.alive() : static_cast<bool>(plan.onComplete)); }

    /// Gives up the properties that the other tween animates, and ends if that leaves none.
    void yieldTo(const Running& other)
    {
        for (std::size_t i = 0; i < shows.size(); ++i)
            for (const Track& track : other.plan.tracks)
                if (track.property == plan.tracks[i].property)
                    shows[i] = nullptr;
        over = over || (!shows.empty() && std::none_of(shows.begin(), shows.end(), [](auto& show) { return !!show; }));
    }
};

Tweener::Tweener() : Singleton(this)
{
    frameClock().on(FrameClock::ADVANCE, this, &Tweener::advance);
}

Tweener::~Tweener() = default;

void Tweener::start(TweenPlan plan, Overwrite overwrite)
{
    if (overwrite == Overwrite::All)
        stopTweensOf(*plan.target);

    const bool immediate = plan.target && plan.duration <= 0 && plan.delay <= 0;
    const Tether target = plan.target ? Tether(*plan.target) : Tether();
    const double start = frameClock().seconds() + std::max(0.0, plan.delay);
    const auto tween = std::make_shared<Running>(Running{std::move(plan), target, overwrite, start});
    tweens_.push_back(tween);
    if (immediate)
        begin(*tween);
}

void Tweener::stopTweensOf(const Owner& target)
{
    for (const auto& tween : tweens_)
        if (tween->plan.target == &target)
            tween->over = true;
}

void Tweener::cancelCalls(const Owner* owner, MemberId method)
{
    for (const auto& tween : tweens_)
        if (!tween->plan.target && tween->plan.onComplete.matches(owner, method))
            tween->over = true;
}

void Tweener::advance()
{
    struct Moment {
        double time;
        bool begins;
        Running* tween;
    };

    const double now = frameClock().seconds();
    const double due = now + FrameClock::SLACK / 1000;
    const auto tweens = tweens_; // what the handlers start waits for the next frame

    // A tween that ends just as another begins has ended, and is not replaced.
    std::vector<Moment> moments;
    for (const auto& tween : tweens) {
        if (!tween->begun && tween->start <= due)
            moments.push_back({tween->start, true, tween.get()});
        if (tween->plan.duration > 0 && tween->end() <= due)
            moments.push_back({tween->end(), false, tween.get()});
    }
    std::stable_sort(moments.begin(), moments.end(), [](const Moment& one, const Moment& other) {
        return std::tie(one.time, one.begins) < std::tie(other.time, other.begins);
    });
    for (const Moment& moment : moments)
        if (moment.tween->live())
            moment.begins ? begin(*moment.tween) : finish(*moment.tween);

    for (const auto& tween : tweens)
        if (tween->begun && tween->live())
            show(*tween, tween->plan.ease(std::clamp((now - tween->start) / tween->plan.duration, 0.0, 1.0)));

    std::erase_if(tweens_, [](const auto& tween) { return !tween->live(); });
}

void Tweener::begin(Running& tween)
{
    if (tween.overwrite == Overwrite::Auto)
        for (const auto& other : tweens_)
            if (other->plan.target == tween.plan.target && other->begun)
                other->yieldTo(tween);

    tween.begun = true;
    for (const Track& track : tween.plan.tracks)
        tween.shows.push_back(track.begin());
    if (!(tween.plan.duration > 0))
        finish(tween);
}

void Tweener::show(Running& tween, double progress)
{
    // A setter may send events, whose listeners may stop the tween or let go of its target.
    const Hold hold = tween.target.hold();
    try {
        for (std::size_t i = 0; i < tween.shows.size() && tween.live(); ++i)
            if (const auto showTrack = tween.shows[i])
                showTrack(progress);
    } catch (...) {
        reportCurrentException();
    }
    tween.plan.onUpdate();
}

void Tweener::finish(Running& tween)
{
    show(tween, 1);
    if (!std::exchange(tween.over, true))
        tween.plan.onComplete();
}

} // namespace glimmora
