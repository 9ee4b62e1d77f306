/*
 * Picks a decoder from the first bytes: a head in which PcmDecoder finds a declared size goes to
 * it, and anything else is tried as MP3.
 */
#include "backends/native/sound/decoding/Decoder.h"

#include "backends/native/sound/decoding/Mp3Decoder.h"
#include "backends/native/sound/decoding/PcmDecoder.h"

namespace glimmora {
namespace {

template <class Format>
std::unique_ptr<Decoder> openAs(const std::shared_ptr<SoundData>& data)
{
    auto decoder = std::make_unique<Format>(data);
    return decoder->open() ? std::move(decoder) : nullptr;
}

} // namespace

std::unique_ptr<Decoder> openDecoder(const std::shared_ptr<SoundData>& data)
{
    const Bytes head = data->read(0, PcmDecoder::HEAD_SIZE);
    // Too little to judge by yet. Survey tries again as the data grows.
    if (head.size() < PcmDecoder::HEAD_SIZE)
        return nullptr;
    return PcmDecoder::declaredSize(head) ? openAs<PcmDecoder>(data) : openAs<Mp3Decoder>(data);
}

} // namespace glimmora
