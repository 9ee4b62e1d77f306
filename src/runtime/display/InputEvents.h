#pragma once

#include "platform/Input.h"
#include "runtime/core/Event.h"
#include "runtime/core/Geometry.h"

#include <string>

namespace glimmora {

/// The mouse, or a finger. All but ROLL_OVER and ROLL_OUT rise from their target to the stage.
class MouseEvent : public Event {
public:
    using Type = EventType<MouseEvent>;
    static constexpr Type MOUSE_DOWN{"mouseDown"}, MOUSE_UP{"mouseUp"}, MOUSE_MOVE{"mouseMove"}, CLICK{"click"},
        MOUSE_WHEEL{"mouseWheel"};
    /// The target of pointer events has changed.
    static constexpr Type MOUSE_OVER{"mouseOver"}, MOUSE_OUT{"mouseOut"};
    /// The pointer has entered or left an object, taken together with its children.
    static constexpr Type ROLL_OVER{"rollOver"}, ROLL_OUT{"rollOut"};

    explicit MouseEvent(Type type, Point stagePosition = {}, Modifiers modifiers = {}, double delta = 0)
        : Event(type, type != ROLL_OVER && type != ROLL_OUT), stagePosition(stagePosition), modifiers(modifiers),
          delta(delta)
    {
    }

    Point stagePosition;
    Modifiers modifiers;
    double delta; ///< lines that the wheel turned
};

/// Rises from the object that has the focus, or is sent by the stage. Whoever uses the key calls preventDefault.
class KeyboardEvent : public Event {
public:
    using Type = EventType<KeyboardEvent>;
    static constexpr Type KEY_DOWN{"keyDown"}, KEY_UP{"keyUp"};

    KeyboardEvent(Type type, unsigned keyCode, Modifiers modifiers = {})
        : Event(type, true, true), keyCode(keyCode), modifiers(modifiers)
    {
    }

    unsigned keyCode;
    Modifiers modifiers;
};

/// Typed or pasted text, sent by the object that has the focus.
class TextEvent : public Event {
public:
    static constexpr EventType<TextEvent> TEXT_INPUT{"textInput"};

    TextEvent(EventType<TextEvent> type, std::string text) : Event(type), text(std::move(text)) {}

    std::string text;
};

/// A step of a pinch, sent by the stage. A scale above 1 means that the fingers have spread.
class GestureEvent : public Event {
public:
    static constexpr EventType<GestureEvent> GESTURE_ZOOM{"gestureZoom"};

    GestureEvent(EventType<GestureEvent> type, double scale) : Event(type), scale(scale) {}

    double scale;
};

} // namespace glimmora
