#pragma once

#include "runtime/picture/PictureHeader.h"

#include <vector>

namespace glimmora {

/// Where the parts of a JPEG lie that are left once its Exif segments are taken out, as pairs of begin and end, in
/// order and within the file. The browser turns a picture by the orientation that they hold, and every other codec
/// decodes it as stored. Any other format is left whole. The bytes are not trusted.
std::vector<std::size_t> partsWithoutExif(ByteView file, PictureFormat format);

} // namespace glimmora
