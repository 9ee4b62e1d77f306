#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/FrameClock.h"

#include <cmath>
#include <string>

namespace glimmora {

/// Keeps copies of events, in order: `EventLog log(*button, MouseEvent::CLICK, Event::CANCEL);`
class EventLog : public Owner {
public:
    EventLog() = default;
    template <class... E>
    explicit EventLog(EventDispatcher& source, EventType<E>... types)
    {
        watch(source, types...);
    }

    template <class... E>
    void watch(EventDispatcher& source, EventType<E>... types)
    {
        (source.on(types, this,
                   [this](const E& event) {
                       entries_.push_back({std::make_shared<E>(event), frameClock().seconds()});
                   }),
         ...);
    }

    /// The names of the events' types.
    std::vector<std::string> types() const
    {
        std::vector<std::string> names;
        for (const Entry& entry : entries_)
            names.emplace_back(entry.event->type());
        return names;
    }

    template <class E>
    std::vector<E> all(EventType<E> type) const
    {
        std::vector<E> events;
        for (const Entry& entry : entries_)
            if (const auto* event = dynamic_cast<const E*>(entry.event.get()); event && event->type() == type.name)
                events.push_back(*event);
        return events;
    }

    template <class E>
    int count(EventType<E> type) const
    {
        return static_cast<int>(all(type).size());
    }

    /// Throws if there has been none.
    template <class E>
    E last(EventType<E> type) const
    {
        const auto events = all(type);
        return events.at(events.size() - 1);
    }

    /// The frame clock's seconds at the first such event, and NaN if there has been none.
    template <class E>
    double timeOf(EventType<E> type) const
    {
        for (const Entry& entry : entries_)
            if (entry.event->type() == type.name)
                return entry.seconds;
        return std::nan("");
    }

    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

private:
    struct Entry {
        std::shared_ptr<const Event> event;
        double seconds;
    };

    std::vector<Entry> entries_;
};

} // namespace glimmora
