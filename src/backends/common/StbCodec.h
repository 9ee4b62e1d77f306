#pragma once

#include "platform/PictureCodec.h"

namespace glimmora {

/// The small codec of the page. It is not made for hostile files, so it belongs inside a sandbox, or in tests.
class StbCodec final : public PictureCodec {
public:
    std::optional<Pixels> decode(ByteView file) override;
    Bytes encodePng(const Pixels& pixels) override;
    Bytes encodeJpeg(const Pixels& pixels, int quality) override;
};

} // namespace glimmora
