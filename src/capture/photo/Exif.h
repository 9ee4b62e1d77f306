#pragma once

#include "platform/Bytes.h"

namespace glimmora {

/// The Orientation tag of a JPEG, from the first directory that holds one: primary, Exif, GPS, interoperability,
/// thumbnail. It is 0 where there is none, and for any other file. The bytes are not trusted.
int exifOrientation(ByteView file);

} // namespace glimmora
