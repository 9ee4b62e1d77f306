#pragma once

#include "platform/Bytes.h"

namespace glimmora {

/// Whether the file begins like a JPEG, PNG or GIF of a size that PictureCodec allows. Nothing is decoded.
bool isAcceptablePicture(ByteView file);

} // namespace glimmora
