#pragma once

#include "capture/common/SharingEvent.h"
#include "platform/Dialogs.h"
#include "runtime/core/EventDispatcher.h"

namespace glimmora {

class Picture;

/// A place on the user's device that takes snapshots. Each save ends, never before `save` has returned, in one of
/// Event::COMPLETE, Event::CANCEL and SharingEvent::FAILED.
class SaveTarget : public EventDispatcher {
public:
    /// The service that takes the file.
    using Store = PendingPtr (Dialogs::*)(std::string, Bytes, Dialogs::OnSaved);

    explicit SaveTarget(Store store) : store_(store) {}

    /// Stores the picture as a JPEG named for the active lifestyle. Without a picture, it fails.
    void save(const Picture* picture);

private:
    void report(SaveOutcome outcome);

    Store store_;
    PendingPtr saving_;
};

} // namespace glimmora
