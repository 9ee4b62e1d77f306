#pragma once

#include "runtime/tween/Tweener.h"

namespace glimmora {

/// Runs `handler` after that many seconds, and no sooner than the next frame, unless the owner has gone by then.
template <class T, class Handler>
void delayedCall(double seconds, T* owner, Handler handler)
{
    Tweener::singleton->start({.delay = seconds, .onComplete = {owner, std::move(handler)}}, Overwrite::None);
}

/// Cancels the owner's waiting calls of one method, or all of its waiting calls.
template <class Method = std::nullptr_t>
void cancelDelayedCalls(const Owner* owner, Method method = nullptr)
{
    Tweener::singleton->cancelCalls(owner, MemberId::of(method));
}

/// A place for one delayed call, as a member of whoever is called: a newer call replaces the one that is waiting.
class PendingCall : private Owner {
public:
    template <class T, class Handler>
    void schedule(double seconds, T* owner, Handler handler)
    {
        cancel();
        call_ = {owner, std::move(handler)};
        delayedCall(seconds, static_cast<Owner*>(this), [this] { std::exchange(call_, {})(); });
    }

    void cancel()
    {
        call_ = {};
        cancelDelayedCalls(this);
    }

    bool waiting() const { return static_cast<bool>(call_); }

private:
    Callback<> call_;
};

} // namespace glimmora
