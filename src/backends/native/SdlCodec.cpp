#include "backends/native/SdlCodec.h"

#include "backends/common/WorkApart.h"
#include "backends/native/JpegReduction.h"
#include "runtime/picture/PictureHeader.h"
#include "runtime/picture/Reduction.h"

#include <SDL_image.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace glimmora {

namespace {

constexpr int CHANNELS = 4;

using Image = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* image) { SDL_FreeSurface(image); })>;

/// `save` writes an image to a stream, and gives 0 when it succeeds.
template <class Save>
Bytes encode(const Pixels& pixels, Save save)
{
    // SDL wants writable pixels even for an image that it only reads.
    const Image image(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width,
                                                         pixels.height, 8 * CHANNELS, pixels.width * CHANNELS,
                                                         SDL_PIXELFORMAT_RGBA32));
    Bytes file;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &file;
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        auto& bytes = *static_cast<Bytes*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), first, first + size * count);
        return count;
    };
    if (!image || save(image.get(), &stream) != 0)
        throw std::runtime_error(std::string("A picture could not be encoded: ") + SDL_GetError());
    return file;
}

/// The work of `decode`, which a decode that has been dropped may still be doing after its codec has gone.
std::optional<Pixels> decodeWithSdl(ByteView file, std::mutex& decoding)
{
    if (file.size() > std::numeric_limits<int>::max() || !isAcceptablePicture(file))
        return std::nullopt;

    const std::scoped_lock lock(decoding);
    Image image(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE));
    if (image)
        image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!image)
        return std::nullopt;

    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const std::uint8_t*>(image->pixels);
    return Pixels{image->w, image->h, Bytes(first, first + image->h * image->pitch)};
}

} // namespace

std::optional<Pixels> SdlCodec::decode(ByteView file)
{
    return decodeWithSdl(file, *decoding_);
}

PendingPtr SdlCodec::decodeLater(Bytes file, Decoded answer)
{
    return decodeApart(
        jobs_, AnswerAt::Finish,
        [decoding = decoding_, file = std::move(file)] { return decodeWithSdl(file, *decoding); }, std::move(answer));
}

PendingPtr SdlCodec::decodeToFit(Bytes file, int maxSide, Decoded answer)
{
    auto decode = [decoding = decoding_, file = std::move(file), maxSide]() -> std::optional<Pixels> {
        const std::optional<PictureSize> size = fittablePictureSize(file);
        if (!size)
            return std::nullopt;
        if (size->format == PictureFormat::Jpeg)
            return decodeJpegToFit(file, maxSide);
        std::optional<Pixels> whole = decodeWithSdl(file, *decoding);
        // SDL keeps its reason for a failure for each thread, and frees it only for threads of its own.
        SDL_TLSCleanup();
        return whole ? std::optional(reducedToFit(std::move(*whole), maxSide)) : std::nullopt;
    };
    return decodeApart(jobs_, AnswerAt::Finish, std::move(decode), std::move(answer));
}

Bytes SdlCodec::encodePng(const Pixels& pixels)
{
    return encode(pixels, [](SDL_Surface* image, SDL_RWops* to) { return IMG_SavePNG_RW(image, to, SDL_FALSE); });
}

Bytes SdlCodec::encodeJpeg(const Pixels& pixels, int quality)
{
    return encode(pixels,
                  [=](SDL_Surface* image, SDL_RWops* to) { return IMG_SaveJPG_RW(image, to, SDL_FALSE, quality); });
}

} // namespace glimmora
