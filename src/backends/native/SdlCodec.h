#pragma once

#include "platform/PictureCodec.h"

namespace glimmora {

/// libjpeg-turbo and libpng, through SDL2_image.
class SdlCodec final : public PictureCodec {
public:
    std::optional<Pixels> decode(ByteView file) override;
    Bytes encodePng(const Pixels& pixels) override;
    Bytes encodeJpeg(const Pixels& pixels, int quality) override;
};

} // namespace glimmora
