#pragma once

#include "bundles/PackedSymbol.h"

namespace glimmora::tools {

/// The glyph table of a drawing in rows of '#' (lit) and '.': the column and the row of each lit pixel, in reading
/// order. The middle of a table lands first, so an icon assembles from its middle row outwards.
PackedSymbol packGlyph(std::string_view drawing);

} // namespace glimmora::tools
