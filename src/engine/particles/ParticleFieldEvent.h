#pragma once

#include "engine/particles/ParticleFieldBuffer.h"
#include "runtime/core/Event.h"

namespace glimmora {

/// Hands over a particle field that is ready to be shown.
class ParticleFieldEvent : public Event {
public:
    static constexpr EventType<ParticleFieldEvent> NEW{"new"};

    ParticleFieldEvent(EventType<ParticleFieldEvent> type, std::shared_ptr<ParticleFieldBuffer> buffer,
                       bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable), particleFieldData(std::move(buffer))
    {
    }

    std::shared_ptr<ParticleFieldBuffer> particleFieldData;
};

} // namespace glimmora
