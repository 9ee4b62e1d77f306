#pragma once

#include "engine/assets/Symbol.h"

namespace glimmora {

/// The symbols of a bundle file. Throws, saying why, for anything but one whole bundle.
std::vector<Symbol> readBundle(ByteView file);

} // namespace glimmora
