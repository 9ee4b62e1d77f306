#pragma once

#include "platform/Bytes.h"

#include <vector>

namespace glimmora {

/// Pixel positions as x, y, x, y and so on. Pair k belongs to particle k.
using GlyphTable = std::vector<int>;

/// Reads a glyph resource: big-endian signed 32-bit integers. Throws if it ends in the middle of one.
GlyphTable parseByteArray(ByteView bytes);

/// The number of pixels. Throws unless the table is made of whole pairs, and at least one.
std::size_t countPairs(const GlyphTable& table);

} // namespace glimmora
