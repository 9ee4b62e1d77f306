/*
 * Renders a sound event as text, with "none" where it carries no sound.
 */
#include "audio/sound/SoundEvent.h"

#include "audio/sound/SoundControl.h"

namespace glimmora {

std::string SoundEvent::toString() const
{
    return "[SoundEvent type=\"" + std::string(type()) + "\" sound=" + (sound ? nameOf(sound->reference) : "none") +
           "]";
}

} // namespace glimmora
