#pragma once

#include "foundation/content/Content.h"
#include "runtime/core/Event.h"

namespace glimmora {

/// Saving, posting or sharing has come to nothing.
class SharingEvent : public Event {
public:
    static constexpr EventType<SharingEvent> FAILED{"sharingFailed"};
    /// The reasons, as paths in the content document.
    static constexpr std::string_view NOT_SAVED = "failures/save", NOT_UPLOADED = "failures/upload",
                                      NOT_POSTED = "failures/post", NOT_LOGGED_IN = "failures/login",
                                      NO_SERVICE = "failures/noservice";

    SharingEvent(EventType<SharingEvent> type, std::string_view reason) : Event(type), message(Content::text(reason)) {}

    /// Fit to show.
    std::string message;
};

} // namespace glimmora
