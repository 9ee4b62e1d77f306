/*
 * Keeps an object's listeners sorted by priority and carries events to them. deliver() records the
 * route from the target up through eventParent(), then has notify() call the matching listeners at
 * each stop. Listeners are shared pointers, because notify() works from a copy of the list and
 * must still see a `removed` flag that is set meanwhile.
 */
#include "runtime/core/EventDispatcher.h"

#include <algorithm>

namespace glimmora {

// A listener whose owner has gone stays listed until the next add() sweeps it out, so `call` is
// tested too.
bool EventDispatcher::hasEventListener(std::string_view type) const
{
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const auto& listener) { return listener->type == type && listener->call; });
}

bool EventDispatcher::willTrigger(std::string_view type) const
{
    return hasEventListener(type) || (eventParent() && eventParent()->willTrigger(type));
}

void EventDispatcher::add(Listener listener)
{
    std::erase_if(listeners_, [](const auto& other) { return !other->call; });

    // Priority and `once` are not compared, so a repeated add keeps the first registration as it
    // was. Lambdas have an empty MemberId and are added every time.
    const auto same = [&](const auto& other) {
        return other->type == listener.type && other->owner == listener.owner && other->method == listener.method;
    };
    if (listener.method && std::any_of(listeners_.begin(), listeners_.end(), same))
        return;

    // Among priorities 5, 0, 0 a new 5 goes in second and a new 0 last.
    const auto place = std::find_if(listeners_.begin(), listeners_.end(),
                                    [&](const auto& other) { return other->priority < listener.priority; });
    listeners_.insert(place, std::make_shared<Listener>(std::move(listener)));
}

void EventDispatcher::remove(std::string_view type, const Owner* owner, MemberId method)
{
    std::erase_if(listeners_, [&](const auto& listener) {
        listener->removed = listener->owner == owner && (type.empty() || listener->type == type) &&
                            (!method || listener->method == method);
        return listener->removed;
    });
}

bool EventDispatcher::deliver(Event& event)
{
    struct Station {
        EventDispatcher* dispatcher;
        Tether tether;
        Hold hold;
    };

    // The way up is fixed now, whatever the listeners do to the tree.
    std::vector<Station> way;
    for (EventDispatcher* at = this; at; at = event.bubbles_ ? at->eventParent() : nullptr) {
        const Tether tether(*at);
        // The hold keeps a shared dispatcher alive until delivery ends. One without a shared
        // pointer can still go, hence the alive() test below.
        way.push_back({at, tether, tether.hold()});
    }

    event.target_ = this;
    event.stopped_ = event.silenced_ = event.prevented_ = false;
    for (const Station& station : way)
        if (!event.stopped_ && station.tether.alive())
            station.dispatcher->notify(event);
    return !event.prevented_;
}

void EventDispatcher::notify(Event& event)
{
    std::vector<std::shared_ptr<Listener>> hearers;
    for (const auto& listener : listeners_)
        if (listener->type == event.type_)
            hearers.push_back(listener);

    // A dispatcher that is a plain member of something cannot be held, and a listener may destroy it.
    const Tether self(*this);
    event.currentTarget_ = this;
    for (const auto& listener : hearers) {
        if (event.silenced_ || !self.alive())
            return;
        if (listener->removed)
            continue;
        // Struck off before the call, so that a handler that sends the same type again is not
        // called a second time.
        if (listener->once) {
            listener->removed = true;
            std::erase(listeners_, listener);
        }
        listener->call(event);
    }
}

} // namespace glimmora
