#pragma once

#include "runtime/core/Event.h"

#include <string>

namespace glimmora {

/// Something that the user has asked for. It does not rise by itself: each level of the interface passes it on.
class NavigationEvent : public Event {
public:
    using Type = EventType<NavigationEvent>;

    /// The selection is a lifestyle key.
    static constexpr Type SECTION_CHANGE{"SECTION_CHANGE"};
    /// The selection is a capture source, "UPLOAD_IMAGE" or "WEBCAM"; that of RESTART may be empty.
    static constexpr Type VISUALIZE{"VISUALIZE"}, MOBILE_VISUALIZE{"MOBILE_VISUALIZE"}, RESTART{"RESTART"};
    /// The selection is a song's address.
    static constexpr Type PLAY_TRACK{"PLAY_TRACK"};

    // The stage.
    static constexpr Type BRING_IN_HEADPHONES{"BRING_IN_HEADPHONES"}, SEE_MORE_MODELS{"SEE_MORE_MODELS"},
        FULLSCREEN{"FULLSCREEN"}, MOBILE_SHOW_SLIDER_MODULE{"MOBILE_SHOW_SLIDER_MODULE"};
    // Snapshots.
    static constexpr Type ENABLE_SNAPSHOT_MODE{"ENABLE_SNAPSHOT_MODE"}, TAKE_A_SNAPSHOT{"TAKE_A_SNAPSHOT"},
        RESTRY_TAKE_A_SNAPSHOT{"RETRY_TAKE_A_SNAPSHOT"}, SAVE_TO_DESKTOP{"SAVE_TO_DESKTOP"},
        UPLOAD_TO_FACEBOOK{"UPLOAD_TO_FACEBOOK"}, UPLOAD_SHARE{"UPLOAD_SHARE"}, TRY_AGAIN{"TRY_AGAIN"};
    // Stepping through a flow.
    static constexpr Type FLOW_NEXT{"flowNext"}, FLOW_PREV{"flowPrev"}, SAVE_USER_LOCAL{"saveUserLocal"};

    explicit NavigationEvent(Type type, std::string_view selection = {}, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable), selection_(selection)
    {
    }

    const std::string& selection() const { return selection_; }
    NavigationEvent clone() const { return NavigationEvent(Type{type()}, selection_, bubbles(), cancelable()); }

private:
    std::string selection_;
};

} // namespace glimmora
