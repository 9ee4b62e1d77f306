#pragma once

#include "platform/PictureCodec.h"

namespace glimmora {

enum class PictureFormat { Jpeg, Png, Gif };

struct PictureSize {
    PictureFormat format;
    int width = 0;
    int height = 0;
};

/// Whether the file begins like a JPEG, PNG or GIF of a size that PictureCodec allows. Nothing is decoded.
bool isAcceptablePicture(ByteView file, std::int64_t maxPixels = PictureCodec::MAX_PIXELS);
/// The format and size that a file's header states, if PictureCodec's `decodeToFit` allows them. Nothing is decoded.
std::optional<PictureSize> fittablePictureSize(ByteView file);

} // namespace glimmora
