#pragma once

#include "platform/PictureCodec.h"

namespace glimmora {

/// Whether the file begins like a JPEG, PNG or GIF of a size that PictureCodec allows. Nothing is decoded.
bool isAcceptablePicture(ByteView file, std::int64_t maxPixels = PictureCodec::MAX_PIXELS);

} // namespace glimmora
