#pragma once

#include "runtime/core/Event.h"

#include <memory>
#include <string>

namespace glimmora {

class SoundControl;

/// News of a sound, from its control or from the music player.
class SoundEvent : public Event {
public:
    using Type = EventType<SoundEvent>;
    /// A control has begun its first play; the music player has taken up or resumed a song.
    static constexpr Type START{"SoundEvent.START"};
    /// Every 50 ms of playing, and after a seek.
    static constexpr Type PROGRESS{"SoundEvent.PROGRESS"};
    /// The sound is over, or its stream has stalled.
    static constexpr Type END{"SoundEvent.END"};
    /// A stream could not be loaded, and has nothing left to play.
    static constexpr Type FAILED{"SoundEvent.FAILED"};
    /// Sent by the music player only.
    static constexpr Type PAUSE{"SoundEvent.PAUSE"};
    static constexpr Type FADE_COMPLETE{"SoundEvent.FADE_COMPLETE"};
    /// The sound's tags have been read.
    static constexpr Type ID3{"SoundEvent.ID3"};

    SoundEvent(Type type, std::shared_ptr<SoundControl> sound) : Event(type), sound(std::move(sound)) {}

    std::string toString() const;

    std::shared_ptr<SoundControl> sound;
};

} // namespace glimmora
