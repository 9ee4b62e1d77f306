#pragma once

#include "runtime/core/Event.h"
#include "runtime/picture/Picture.h"

namespace glimmora {

/// The user's face, as two pictures of the same size. It rises from the face tool to the GUI, where the shell hears it.
class CustomVoxelEvent : public Event {
public:
    using Type = EventType<CustomVoxelEvent>;
    static constexpr Type READY{"READY"};

    CustomVoxelEvent(Type type, std::shared_ptr<const Picture> depth, std::shared_ptr<const Picture> colour)
        : Event(type, true), depth(std::move(depth)), colour(std::move(colour))
    {
    }

    /// Shares the pictures.
    CustomVoxelEvent clone() const { return {READY, depth, colour}; }

    std::shared_ptr<const Picture> depth; ///< its blue channel is the depth
    std::shared_ptr<const Picture> colour;
};

} // namespace glimmora
