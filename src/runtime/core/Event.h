#pragma once

#include <string_view>

namespace glimmora {

class EventDispatcher;

/// The name of a kind of event, together with the class that its listeners receive.
template <class E>
struct EventType {
    std::string_view name;

    bool operator==(const EventType&) const = default;
};

/// The base of all events. Events are values: a copy is a clone that can be sent again.
class Event {
public:
    using Type = EventType<Event>;
    static constexpr Type COMPLETE{"complete"}, CANCEL{"cancel"}, INIT{"init"}, CHANGE{"change"}, SELECT{"select"};
    /// Sent by the frame clock.
    static constexpr Type ENTER_FRAME{"enterFrame"};
    /// Sent by a display object.
    static constexpr Type ADDED_TO_STAGE{"addedToStage"}, REMOVED_FROM_STAGE{"removedFromStage"}, FOCUS_IN{"focusIn"},
        FOCUS_OUT{"focusOut"};
    /// Sent by the stage.
    static constexpr Type RESIZE{"resize"}, FULL_SCREEN{"fullScreen"}, MOUSE_LEAVE{"mouseLeave"}, ACTIVATE{"activate"},
        DEACTIVATE{"deactivate"};

    template <class E>
    explicit Event(EventType<E> type, bool bubbles = false, bool cancelable = false)
        : type_(type.name), bubbles_(bubbles), cancelable_(cancelable)
    {
    }
    virtual ~Event() = default;

    std::string_view type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }

    /// Who sent it, and whose listeners are hearing it. Both are good only during the dispatch.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    /// The present object's other listeners still hear the event, but it rises no further.
    void stopPropagation() { stopped_ = true; }
    /// Nobody else hears the event.
    void stopImmediatePropagation() { stopped_ = silenced_ = true; }
    /// Tells the sender of a cancelable event to leave out what it would do next.
    void preventDefault() { prevented_ = cancelable_; }

private:
    friend class EventDispatcher;

    std::string_view type_;
    bool bubbles_;
    bool cancelable_;
    bool stopped_ = false;
    bool silenced_ = false;
    bool prevented_ = false;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
};

} // namespace glimmora
