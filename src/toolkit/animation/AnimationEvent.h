#pragma once

#include "foundation/events/ContentEvent.h"

namespace glimmora {

/// The starts and ends of an AnimatedSprite's animations. Whoever listens for a view's ANIMATED_IN hears these too.
class AnimationEvent : public ContentEvent {
public:
    using Type = EventType<AnimationEvent>;
    static constexpr Type INIT{ContentEvent::INIT.name}, ANIMATED_IN{ContentEvent::ANIMATED_IN.name},
        ANIMATED_OUT{ContentEvent::ANIMATED_OUT.name}, ANIMATE_IN_START{"ANIMATE_IN_START"},
        ANIMATE_OUT_START{"ANIMATE_OUT_START"};

    explicit AnimationEvent(Type type, bool bubbles = false, bool cancelable = false)
        : ContentEvent({type.name}, bubbles, cancelable)
    {
    }

    AnimationEvent clone() const { return AnimationEvent(Type{type()}, bubbles(), cancelable()); }
};

} // namespace glimmora
