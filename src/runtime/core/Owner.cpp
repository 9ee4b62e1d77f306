#include "runtime/core/Owner.h"

namespace glimmora {

Tether::Tether(const Owner& owner) : owner_(&owner)
{
    if (!owner.token_)
        owner.token_ = std::make_shared<char>();
    token_ = owner.token_;
}

Hold Tether::hold() const
{
    Hold hold;
    if (token_.expired())
        return hold;

    // An owner whose last shared pointer has gone is being destroyed, though its token is still there.
    const std::weak_ptr<const Owner> self = owner_->weak_from_this();
    const bool everShared = std::weak_ptr<const Owner>().owner_before(self);
    hold.owner_ = self.lock();
    hold.alive_ = hold.owner_ || !everShared;
    return hold;
}

} // namespace glimmora
