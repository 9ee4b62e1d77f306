#include "backends/native/sound/decoding/PcmDecoder.h"

#include "runtime/core/Numbers.h"

#include <boost/endian/conversion.hpp>

#include <algorithm>

namespace glimmora {
namespace {

constexpr int MIN_RATE = 1000, MAX_RATE = 768'000;
/// Writers that do not know the size beforehand declare at least this.
constexpr std::size_t OPEN_ENDED = 0x7FFF0000;

} // namespace

std::optional<std::size_t> PcmDecoder::declaredSize(ByteView head)
{
    if (asText(head).starts_with("RIFF"))
        return HEAD_SIZE + boost::endian::load_little_u32(&head[4]);
    if (asText(head).starts_with("FORM"))
        return HEAD_SIZE + boost::endian::load_big_u32(&head[4]);
    return {};
}

SF_VIRTUAL_IO PcmDecoder::access()
{
    static constexpr auto self = [](void* decoder) -> PcmDecoder& { return *static_cast<PcmDecoder*>(decoder); };
    return {
        .get_filelen = [](void* decoder) { return self(decoder).size_; },
        .seek =
            [](sf_count_t distance, int whence, void* decoder) {
                sf_count_t& offset = self(decoder).offset_;
                const sf_count_t origin = whence == SEEK_CUR ? offset : whence == SEEK_END ? self(decoder).size_ : 0;
                return offset = std::max<sf_count_t>(origin + distance, 0);
            },
        .read =
            [](void* target, sf_count_t count, void* decoder) {
                const Bytes bytes = self(decoder).data_->read(self(decoder).offset_, count);
                std::ranges::copy(bytes, static_cast<std::uint8_t*>(target));
                self(decoder).offset_ += std::ssize(bytes);
                return static_cast<sf_count_t>(bytes.size());
            },
        .write = nullptr,
        .tell = [](void* decoder) { return self(decoder).offset_; }};
}

bool PcmDecoder::open()
{
    const SoundData::Progress progress = data_->progress();
    declared_ = declaredSize(data_->read(0, HEAD_SIZE)).value_or(0);
    if (!progress.finished && declared_ <= progress.size)
        return false;
    size_ = static_cast<sf_count_t>(progress.finished ? progress.size : declared_);

    SF_VIRTUAL_IO io = access();
    file_.reset(sf_open_virtual(&io, SFM_READ, &info_, this));
    return file_ && info_.frames > 0 && rate() >= MIN_RATE && rate() <= MAX_RATE;
}

std::size_t PcmDecoder::read(std::span<Stereo> frames)
{
    if (!inPlace_ && sf_seek(file_.get(), frame_, SEEK_SET) < 0)
        return 0;
    const auto channels = static_cast<std::size_t>(info_.channels);
    samples_.resize(frames.size() * channels);
    const sf_count_t count = std::max<sf_count_t>(sf_readf_float(file_.get(), samples_.data(), std::ssize(frames)), 0);
    frame_ += count;
    // A read that ran out of data may have stopped in the middle of a frame.
    inPlace_ = count == std::ssize(frames);

    for (sf_count_t n = 0; n < count; ++n)
        frames[n] = {samples_[n * channels], samples_[n * channels + (channels > 1 ? 1 : 0)]};
    return static_cast<std::size_t>(count);
}

void PcmDecoder::seek(std::int64_t frame)
{
    frame_ = frame;
    inPlace_ = false;
}

Decoder::Extent PcmDecoder::measure()
{
    const std::size_t size = data_->progress().size;
    const double share = std::min(static_cast<double>(size) / static_cast<double>(size_), 1.0);
    return {.frames = toInt<std::int64_t>(static_cast<double>(info_.frames) * share),
            .cut = size + HEAD_SIZE < declared_ && declared_ < OPEN_ENDED};
}

} // namespace glimmora
