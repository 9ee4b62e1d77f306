/*
 * Keeps an ordered list of children in step with each child's parent pointer, and tells listeners
 * of changes. Adding and removing first finish the change, then send the child event, and last
 * announce a change of stage, so listeners find the tree already in order. The destructor only
 * detaches, and so sends none of these events.
 */
#include "runtime/display/Sprite.h"

#include "runtime/display/ChildEvent.h"

#include <algorithm>
#include <stdexcept>

namespace glimmora {

Sprite::~Sprite()
{
    // From the top down, so that what was built on an earlier child goes before it does.
    while (!children_.empty())
        detach(*children_.back());
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index)
{
    if (!child || (child->asSprite() && child->asSprite()->contains(*this)))
        throw std::invalid_argument("A child must exist, and cannot contain its parent");

    Sprite* const formerParent = child->parent_;
    // Detaching comes first, so the index counts without the child: in [a, b, c], moving a to 2
    // gives [b, c, a]. A larger index means the end.
    if (formerParent)
        formerParent->detach(*child);
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())), child);
    child->parent_ = this;
    if (formerParent != this) {
        if (formerParent)
            formerParent->emit(ChildEvent::CHILD_REMOVED, *child);
        emit(ChildEvent::CHILD_ADDED, *child);
    }
    announce(*child);
}

void Sprite::removeChild(DisplayObject& child)
{
    if (child.parent_ != this)
        return;
    // The list may be the child's only owner, so this keeps it alive through the events.
    const auto held = children_[childIndex(child)];
    detach(child);
    emit(ChildEvent::CHILD_REMOVED, child);
    announce(child);
}

void Sprite::removeChildren()
{
    // Works on a copy, as each removal shortens the list; removeChild ignores a child that a
    // listener has already taken away.
    for (const auto& child : Children(children_))
        removeChild(*child);
}

std::size_t Sprite::childIndex(const DisplayObject& child) const
{
    const auto same = [&](const auto& other) { return other.get() == &child; };
    // Gives the number of children when the object is not one of them.
    return std::find_if(children_.begin(), children_.end(), same) - children_.begin();
}

bool Sprite::contains(const DisplayObject& object) const
{
    return &object == this || (object.parent_ && contains(*object.parent_));
}

Rect Sprite::localBounds() const
{
    Rect bounds = Shape::localBounds();
    for (const auto& child : children_)
        bounds = bounds.united(child->matrix().bounds(child->localBounds()));
    return bounds;
}

/// Tells an object and all within it of their arrival on the stage or their leaving it, each once, whatever the
/// listeners add or remove meanwhile.
void Sprite::announce(DisplayObject& object)
{
    const bool onStage = object.stage() != nullptr;
    // The flag changes before the event goes out, so a listener that moves the object causes a new
    // comparison, not a repeat.
    if (std::exchange(object.announced_, onStage) == onStage)
        return;
    object.emit(onStage ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE);
    if (const Sprite* sprite = object.asSprite())
        for (const auto& child : Children(sprite->children_))
            announce(*child);
}

void Sprite::detach(DisplayObject& child)
{
    const auto place = children_.begin() + static_cast<std::ptrdiff_t>(childIndex(child));
    // Moved out of the list so that the child still exists when its parent pointer is cleared; it
    // may be destroyed on return.
    const auto held = std::move(*place);
    children_.erase(place);
    child.parent_ = nullptr;
}

} // namespace glimmora
