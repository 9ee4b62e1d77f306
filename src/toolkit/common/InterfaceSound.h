#pragma once

#include <string_view>

namespace glimmora {

/// Plays a sound of the bundles once: `playSound("song_1.aif", 0.5)`. Throws for a name that none defines.
void playSound(std::string_view name, double volume);

/// The tick of a button under the pointer.
inline void playHoverSound()
{
    playSound("song_2.aif", 0.25);
}

} // namespace glimmora
