#pragma once

#include "bundles/PackedSymbol.h"

#include <filesystem>

namespace glimmora::tools {

/// Rasterises an SVG drawing, leaving the picture in `workFolder`. The viewBox is the logical size, and its origin the
/// registration point. The root element may carry:
///     data-density   pixels to a logical pixel, 2 unless given
///     data-quality   a JPEG quality, for an opaque picture; without it the picture is a PNG
///     data-spin      clockwise turns a second
PackedSymbol packDrawing(const std::filesystem::path& drawing, const std::filesystem::path& workFolder);

/// A PNG or JPEG file as it is: one pixel to a logical pixel, registered at its top-left corner.
PackedSymbol packPicture(const std::filesystem::path& picture);

} // namespace glimmora::tools
