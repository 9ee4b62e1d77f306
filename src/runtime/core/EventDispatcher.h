#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Event.h"

#include <vector>

namespace glimmora {

/// A source of events. Listeners run in order of falling priority, and within one priority as they were added.
/// A listener added during a dispatch does not hear that event, and one removed during it no longer does.
class EventDispatcher : public Owner {
public:
    /// Listens until `owner` goes. `handler` is a method of it or a lambda, taking the event or nothing.
    /// Adding the same method of the same owner again changes nothing.
    template <class E, class T, class Handler>
    void on(EventType<E> type, T* owner, Handler handler, int priority = 0)
    {
        add(listener<E>(type, owner, std::move(handler), priority, false));
    }

    /// Listens for the next such event only.
    template <class E, class T, class Handler>
    void once(EventType<E> type, T* owner, Handler handler, int priority = 0)
    {
        add(listener<E>(type, owner, std::move(handler), priority, true));
    }

    /// Removes one method's listener, all of an owner's listeners for a type, or all of an owner's listeners.
    template <class E, class Method>
    void off(EventType<E> type, const Owner* owner, Method method)
    {
        static_assert(std::is_member_function_pointer_v<Method>);
        remove(type.name, owner, MemberId::of(method));
    }
    template <class E>
    void off(EventType<E> type, const Owner* owner)
    {
        remove(type.name, owner, {});
    }
    void off(const Owner* owner) { remove({}, owner, {}); }

    bool hasEventListener(std::string_view type) const;
    /// Whether this object, or one that its bubbling events rise to, has such a listener.
    bool willTrigger(std::string_view type) const;

    /// Builds an event from its type and payload and sends it: `emit(NavigationEvent::PLAY_TRACK, url)`.
    template <class E, class... Args>
    bool emit(EventType<E> type, Args&&... payload)
    {
        return dispatchEvent(E(type, std::forward<Args>(payload)...));
    }

    /// Sends a copy of the event, so that one just received can be passed on. False if its default was prevented.
    template <class E>
    bool dispatchEvent(E event)
    {
        return deliver(event);
    }

    /// From now on sends `source`'s events of these types again as this object's own.
    template <class... E>
    void relay(EventDispatcher& source, EventType<E>... types)
    {
        (source.on(types, this, &EventDispatcher::passOn<E>), ...);
    }

protected:
    /// Where bubbling events rise to.
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    struct Listener {
        std::string_view type;
        const Owner* owner;
        MemberId method;
        Callback<Event&> call;
        int priority;
        bool once;
        bool removed = false;
    };

    template <class E, class T, class Handler>
    static Listener listener(EventType<E> type, T* owner, Handler handler, int priority, bool once)
    {
        const MemberId method = MemberId::of(handler);
        const auto typed = [owner, handler = std::move(handler)](Event& event) mutable {
            if (auto* own = dynamic_cast<E*>(&event))
                invokeHandler(owner, handler, *own);
        };
        return {type.name, owner, method, {owner, typed}, priority, once};
    }

    template <class E>
    void passOn(const E& event)
    {
        dispatchEvent(event);
    }

    void add(Listener listener);
    void remove(std::string_view type, const Owner* owner, MemberId method);
    bool deliver(Event& event);
    void notify(Event& event);

    std::vector<std::shared_ptr<Listener>> listeners_;
};

} // namespace glimmora
