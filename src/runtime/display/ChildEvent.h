#pragma once

#include "runtime/core/Event.h"

namespace glimmora {

class DisplayObject;

/// Sent by a sprite that has gained or lost a child. A child that only changes its place is neither.
class ChildEvent : public Event {
public:
    using Type = EventType<ChildEvent>;
    static constexpr Type CHILD_ADDED{"childAdded"}, CHILD_REMOVED{"childRemoved"};

    ChildEvent(Type type, DisplayObject& child) : Event(type), child(child) {}

    DisplayObject& child;
};

} // namespace glimmora
