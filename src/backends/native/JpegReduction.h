#pragma once

#include "platform/PictureCodec.h"

namespace glimmora {

/// A JPEG of more scans is refused. Encoders write about ten, and each costs a pass over the whole picture.
constexpr int MAX_JPEG_SCANS = 100;

/// A JPEG decoded as PictureCodec's `decodeToFit` wants it. libjpeg-turbo decodes it at a half, a quarter or an eighth
/// of its size where that still leaves enough, and the rest of the way is a mean of squares. Nothing for a file that is
/// cut short or corrupt, whose size `decodeToFit` does not allow, or that would take more memory than the page may.
/// CMYK comes out as RGB. Any thread may call it.
std::optional<Pixels> decodeJpegToFit(ByteView file, int maxSide);

} // namespace glimmora
