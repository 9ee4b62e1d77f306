/*
 * Links the chain in both directions and evaluates it as an easing function.
 */
#include "toolkit/animation/Node.h"

namespace glimmora {

void Node::append(std::shared_ptr<Node> node)
{
    // The old next node may have been appended elsewhere since, and then its back link is no
    // longer this node's to clear.
    if (next_ && next_->prev_ == this)
        next_->prev_ = nullptr;
    next_ = std::move(node);
    if (next_)
        next_->prev_ = this;
}

double Node::remap_ease_in(double time, double begin, double change, double duration) const
{
    return remap(change * time / duration + begin);
}

double Node::remap_ease_out(double time, double begin, double change, double duration) const
{
    return 1 - remap(1 - (change * time / duration + begin));
}

} // namespace glimmora
