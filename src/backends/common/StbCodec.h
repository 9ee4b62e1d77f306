#pragma once

#include "platform/PictureCodec.h"

namespace glimmora {

/// The small codec of the page. It is not made for hostile files, so it belongs inside a sandbox, or in tests.
class StbCodec final : public PictureCodec {
public:
    /// Runs a decode at some later turn between frames, and answers with its result.
    using Schedule = std::function<PendingPtr(std::function<std::optional<Pixels>()> decode, Decoded answer)>;

    explicit StbCodec(Schedule schedule) : schedule_(std::move(schedule)) {}

    std::optional<Pixels> decode(ByteView file) override;
    PendingPtr decodeLater(Bytes file, Decoded answer) override;
    PendingPtr decodeToFit(Bytes file, int maxSide, Decoded answer) override;
    Bytes encodePng(const Pixels& pixels) override;
    Bytes encodeJpeg(const Pixels& pixels, int quality) override;

private:
    Schedule schedule_;
};

} // namespace glimmora
