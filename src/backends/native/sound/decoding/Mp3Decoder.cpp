#include "backends/native/sound/decoding/Mp3Decoder.h"

#include <cstdio>

namespace glimmora {
namespace {

constexpr std::size_t PIECE_SIZE = 16 << 10;
/// A file whose first frame comes later than this, pictures in its tag included, is taken for no MP3.
constexpr std::size_t MAX_PREAMBLE = 16 << 20;
constexpr int PACKETS_PER_MEASURE = 1000;
/// An encoder's delay and padding make the count differ from the declared length by up to so many frames.
constexpr std::int64_t MAX_PADDING = 4 * 1152;
/// A packet may keep its data in those before it, so a seek begins decoding this many earlier.
constexpr long LEAD_IN_PACKETS = 16;
constexpr long WITHOUT_LIMIT = -1;

} // namespace

Mp3Decoder::Mp3Decoder(std::shared_ptr<SoundData> data)
    : data_(std::move(data)), handle_(mpg123_new(nullptr, nullptr), mpg123_delete)
{
    mpg123_param(handle_.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_SKIP_ID3V2, 0);
    mpg123_param(handle_.get(), MPG123_RESYNC_LIMIT, WITHOUT_LIMIT, 0);
    mpg123_param(handle_.get(), MPG123_PREFRAMES, LEAD_IN_PACKETS, 0);
    mpg123_format_none(handle_.get());
    mpg123_format2(handle_.get(), 0, MPG123_STEREO, MPG123_ENC_FLOAT_32);
    mpg123_open_feed(handle_.get());
}

bool Mp3Decoder::open()
{
    int result = MPG123_NEED_MORE;
    while (result == MPG123_NEED_MORE && offset_ < MAX_PREAMBLE && feed())
        result = readFormat();
    if (result != MPG123_OK)
        return false;
    declared_ = mpg123_length(handle_.get());
    return true;
}

bool Mp3Decoder::feed()
{
    const Bytes piece = data_->read(offset_, PIECE_SIZE);
    offset_ += piece.size();
    return !piece.empty() && mpg123_feed(handle_.get(), piece.data(), piece.size()) == MPG123_OK;
}

int Mp3Decoder::readFormat()
{
    return mpg123_getformat(handle_.get(), &rate_, nullptr, nullptr);
}

std::size_t Mp3Decoder::read(std::span<Stereo> frames)
{
    for (;;) {
        std::size_t size = 0;
        const int result = mpg123_read(handle_.get(), frames.data(), frames.size_bytes(), &size);
        if (size > 0)
            return size / sizeof(Stereo);
        if (result == MPG123_NEW_FORMAT)
            readFormat();
        else if (result != MPG123_NEED_MORE || !feed())
            return 0;
    }
}

void Mp3Decoder::seek(std::int64_t frame)
{
    off_t offset = 0;
    if (mpg123_feedseek(handle_.get(), frame, SEEK_SET, &offset) >= 0)
        offset_ = static_cast<std::size_t>(offset);
}

Decoder::Extent Mp3Decoder::measure()
{
    // open() has passed the first packet already.
    if (counted_ == 0)
        counted_ = mpg123_spf(handle_.get());

    for (int packet = 0; packet < PACKETS_PER_MEASURE; ++packet) {
        const int result = mpg123_framebyframe_next(handle_.get());
        if (result == MPG123_OK || result == MPG123_NEW_FORMAT)
            counted_ += mpg123_spf(handle_.get());
        else if (result != MPG123_NEED_MORE || !feed())
            return {.frames = declared_ > 0 && std::abs(counted_ - declared_) <= MAX_PADDING ? declared_ : counted_,
                    .cut = counted_ + MAX_PADDING < declared_};
    }
    return {.frames = counted_, .caughtUp = false};
}

} // namespace glimmora
