/*
 * Looks the sound up by name among the assets and plays it at the given volume.
 */
#include "toolkit/common/InterfaceSound.h"

#include "audio/sound/SoundManager.h"
#include "engine/assets/Assets.h"

namespace glimmora {

void playSound(std::string_view name, double volume)
{
    SoundManager::play(Assets::get(name), {.volume = volume});
}

} // namespace glimmora
