#pragma once

#include <memory>

namespace glimmora {

/// Work that a service has begun. Its callbacks come between frames, never from inside the call that began it.
/// Destroying it cancels the work, and no callback follows; a callback may do so itself.
class Pending {
public:
    virtual ~Pending() = default;
};

using PendingPtr = std::unique_ptr<Pending>;

} // namespace glimmora
