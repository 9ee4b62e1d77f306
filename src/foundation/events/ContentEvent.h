#pragma once

#include "runtime/core/Event.h"

namespace glimmora {

/// A view or widget has finished setting itself up, showing itself or hiding itself.
class ContentEvent : public Event {
public:
    using Type = EventType<ContentEvent>;
    static constexpr Type INIT{"CONTENT_INIT"}, ANIMATED_IN{"ANIMATED_IN"}, ANIMATED_OUT{"ANIMATED_OUT"};

    explicit ContentEvent(Type type, bool bubbles = false, bool cancelable = false) : Event(type, bubbles, cancelable)
    {
    }
};

} // namespace glimmora
