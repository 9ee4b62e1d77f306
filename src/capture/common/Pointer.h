#pragma once

#include "runtime/display/Sprite.h"

namespace glimmora {

/// Lets a sprite and everything in it take the pointer, or ignore it.
inline void takePointer(Sprite& sprite, bool take)
{
    sprite.mouseEnabled = sprite.mouseChildren = take;
}

} // namespace glimmora
