/*
 * Carries a captured picture to the listeners by shared pointer, so that one who copies the
 * pointer can keep the picture after the event is gone.
 */
#pragma once

#include "runtime/core/Event.h"
#include "runtime/picture/Picture.h"

namespace glimmora {

/// Hands over one picture of a high-resolution capture.
class BitmapDataEvent : public Event {
public:
    static constexpr EventType<BitmapDataEvent> HIGH_RES{"highRes"};

    BitmapDataEvent(EventType<BitmapDataEvent> type, std::shared_ptr<Picture> bitmap, bool bubbles = false,
                    bool cancelable = false)
        : Event(type, bubbles, cancelable), bitmapData(std::move(bitmap))
    {
    }

    std::shared_ptr<Picture> bitmapData;
};

} // namespace glimmora
