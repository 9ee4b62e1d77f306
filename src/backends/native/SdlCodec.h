#pragma once

#include "backends/common/Jobs.h"
#include "platform/PictureCodec.h"

#include <memory>
#include <mutex>

namespace glimmora {

/// libjpeg-turbo and libpng, through SDL2_image, and libjpeg-turbo alone for a JPEG that is to be reduced.
/// `decodeLater` decodes on a thread of its own.
class SdlCodec final : public PictureCodec {
public:
    explicit SdlCodec(Jobs& jobs) : jobs_(jobs) {}

    std::optional<Pixels> decode(ByteView file) override;
    PendingPtr decodeLater(Bytes file, Decoded answer) override;
    /// JPEGs go straight to libjpeg-turbo, which decodes them at a reduced size.
    PendingPtr decodeToFit(Bytes file, int maxSide, Decoded answer) override;
    Bytes encodePng(const Pixels& pixels) override;
    Bytes encodeJpeg(const Pixels& pixels, int quality) override;

private:
    Jobs& jobs_;
    /// SDL2_image sets itself up for a format when it first meets one, which two threads must not do at once. Shared
    /// with the decodes on their way, which may outlive the codec.
    std::shared_ptr<std::mutex> decoding_ = std::make_shared<std::mutex>();
};

} // namespace glimmora
