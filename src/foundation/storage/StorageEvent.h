#pragma once

#include "runtime/core/Event.h"

#include <string>

namespace glimmora {

/// The address without its query: the name of a document's file.
inline std::string pathOf(std::string_view url)
{
    return std::string(url.substr(0, url.find('?')));
}

/// A document could not be loaded or saved.
class StorageEvent : public Event {
public:
    using Type = EventType<StorageEvent>;
    static constexpr Type LOAD_FAILED{"loadFailed"}, SAVE_FAILED{"saveFailed"};

    /// The message leaves out the address's query.
    StorageEvent(Type type, std::string_view url, std::string_view reason, bool missing = false);

    std::string message; ///< names the file and the reason, and is fit to show
    bool missing;        ///< the file is known not to exist, as opposed to being unreadable just now
};

} // namespace glimmora
