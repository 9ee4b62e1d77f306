#pragma once

#include "platform/Pending.h"

#include <functional>
#include <vector>

namespace glimmora {

/// The work that a platform's services have under way. It is what keeps the promises of Pending.
class Jobs {
public:
    /// Makes at most one callback, and says whether the job is done.
    using Step = std::function<bool()>;

    /// Runs `step` between frames until it is done. It is destroyed then, or as soon as the job is cancelled.
    [[nodiscard]] PendingPtr add(Step step);

    /// Calls `callback` with these arguments before the next frame.
    template <class Callback, class... Args>
    [[nodiscard]] PendingPtr later(Callback callback, Args... args)
    {
        return add([callback = std::move(callback), ... args = std::move(args)]() mutable {
            callback(std::move(args)...);
            return true;
        });
    }

    /// Gives each job one step. A job that is added meanwhile waits for the next time.
    void run();

private:
    std::vector<std::weak_ptr<Step>> jobs_;
};

} // namespace glimmora
