#pragma once

#include "backends/common/StbCodec.h"
#include "backends/web/Script.h"

namespace glimmora {

/// The page's own small codec, and the browser's decoder for pictures that are to be reduced: the browser decodes and
/// shrinks them outside the program's memory, which then holds only the file and the reduced picture.
class WebCodec final : public PictureCodec {
public:
    explicit WebCodec(StbCodec::Schedule schedule) : schedule_(schedule), stb_(std::move(schedule)) {}

    std::optional<Pixels> decode(ByteView file) override { return stb_.decode(file); }
    PendingPtr decodeLater(Bytes file, Decoded answer) override
    {
        return stb_.decodeLater(std::move(file), std::move(answer));
    }
    PendingPtr decodeToFit(Bytes file, int maxSide, Decoded answer) override;
    Bytes encodePng(const Pixels& pixels) override { return stb_.encodePng(pixels); }
    Bytes encodeJpeg(const Pixels& pixels, int quality) override { return stb_.encodeJpeg(pixels, quality); }

private:
    StbCodec::Schedule schedule_;
    StbCodec stb_;
    val script_ = newScriptObject("WebCodec");
};

} // namespace glimmora
