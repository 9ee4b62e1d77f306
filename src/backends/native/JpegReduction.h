#pragma once

#include "platform/PictureCodec.h"

namespace glimmora {

/// A JPEG decoded as PictureCodec's `decodeToFit` wants it. libjpeg-turbo decodes it at a half, a quarter or an eighth
/// of its size where that still leaves enough, and the rest of the way is a mean of squares. Nothing for a file that is
/// cut short or corrupt, or whose size `decodeToFit` does not allow. Any thread may call it.
std::optional<Pixels> decodeJpegToFit(ByteView file, int maxSide);

} // namespace glimmora
