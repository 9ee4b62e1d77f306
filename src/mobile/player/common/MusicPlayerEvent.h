#pragma once

#include "runtime/core/Event.h"

#include <string>

namespace glimmora {

/// A command to the player from its screens.
class MusicPlayerEvent : public Event {
public:
    using Type = EventType<MusicPlayerEvent>;

    /// A row has been tapped. No other type carries an address.
    static constexpr Type MUSIC_SELECTED{"MUSIC_SELECTED"};
    /// The footer's buttons. PLAY also pauses.
    static constexpr Type PLAY{"PLAY"}, NEXT{"NEXT"}, PREVIOUS{"PREVIOUS"};

    explicit MusicPlayerEvent(Type type, std::string streamUrl = {}) : Event(type), stream_url(std::move(streamUrl)) {}

    const std::string stream_url;
};

/// Asks for the tracks that match a text, or with the empty text for the popular ones.
class MusicPlayerSearchEvent : public Event {
public:
    using Type = EventType<MusicPlayerSearchEvent>;

    static constexpr Type SEARCH_REQUESTED{"SEARCH_REQUESTED"};

    explicit MusicPlayerSearchEvent(Type type, std::string text = {}) : Event(type), searchRequest(std::move(text)) {}

    const std::string searchRequest;
};

} // namespace glimmora
