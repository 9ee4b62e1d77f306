#pragma once

#include "runtime/core/Errors.h"
#include "runtime/core/MemberId.h"
#include "runtime/core/Owner.h"

#include <functional>

namespace glimmora {

/// Calls a method of `owner`, or a lambda, with all of the arguments if it takes them and otherwise with none.
template <class T, class Handler, class... Args>
void invokeHandler([[maybe_unused]] T* owner, Handler& handler, [[maybe_unused]] Args&&... args)
{
    if constexpr (!std::is_member_function_pointer_v<Handler>) {
        if constexpr (std::is_invocable_v<Handler&, Args...>)
            handler(std::forward<Args>(args)...);
        else
            handler();
    } else if constexpr (std::is_invocable_v<Handler, T*, Args...>) {
        (owner->*handler)(std::forward<Args>(args)...);
    } else {
        (owner->*handler)();
    }
}

/// A handler tied to an owner. Once the owner has gone, calling it does nothing; so does calling an empty one.
/// An exception that leaves the handler is reported and goes no further.
///
///     Callback<HttpReply> onReply{this, &Uploader::uploaded};
template <class... Args>
class Callback {
public:
    Callback() = default;

    /// `handler` is a method of the owner or a lambda, and takes either all of the arguments or none.
    template <class T, class Handler>
    Callback(T* owner, Handler handler) : owner_(*owner), member_(MemberId::of(handler))
    {
        call_ = [owner, handler = std::move(handler)](Args... args) mutable {
            invokeHandler(owner, handler, std::forward<Args>(args)...);
        };
    }

    /// The handler may replace or destroy this callback while it runs.
    void operator()(Args... args) const
    {
        const Hold hold = owner_.hold();
        if (!hold)
            return;
        try {
            auto call = call_;
            call(std::forward<Args>(args)...);
        } catch (...) {
            reportCurrentException();
        }
    }

    /// There is a handler, and its owner is still there.
    explicit operator bool() const { return owner_.alive(); }

    /// Whether it belongs to that owner and, if a member is given, calls that method.
    bool matches(const Owner* owner, MemberId member = {}) const
    {
        return owner_.is(owner) && (!member || member == member_);
    }

private:
    Tether owner_;
    MemberId member_;
    std::function<void(Args...)> call_;
};

} // namespace glimmora
