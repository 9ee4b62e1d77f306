#include "backends/common/StbCodec.h"

#include "runtime/picture/PictureHeader.h"
#include "runtime/picture/Reduction.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <memory>

namespace glimmora {

namespace {

constexpr int CHANNELS = 4;

void append(void* file, void* data, int size)
{
    auto& bytes = *static_cast<Bytes*>(file);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size);
}

std::optional<Pixels> decodeWhole(ByteView file)
{
    Pixels pixels;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &pixels.width, &pixels.height, nullptr,
                              CHANNELS),
        stbi_image_free);
    if (!decoded)
        return std::nullopt;
    pixels.rgba.assign(decoded.get(), decoded.get() + pixels.width * pixels.height * CHANNELS);
    return pixels;
}

std::optional<Pixels> decodeAcceptable(ByteView file)
{
    return isAcceptablePicture(file) ? decodeWhole(file) : std::nullopt;
}

} // namespace

std::optional<Pixels> StbCodec::decode(ByteView file)
{
    return decodeAcceptable(file);
}

PendingPtr StbCodec::decodeLater(Bytes file, Decoded answer)
{
    // stb only reads its settings, and keeps its failure reason for each thread: any thread may decode. The decode
    // may outlive the codec, and so holds nothing of it.
    return schedule_([file = std::move(file)] { return decodeAcceptable(file); }, std::move(answer));
}

PendingPtr StbCodec::decodeToFit(Bytes file, int maxSide, Decoded answer)
{
    // The whole picture is held for a moment: only tests use this for pictures larger than `decode` takes.
    return schedule_(
        [file = std::move(file), maxSide]() -> std::optional<Pixels> {
            std::optional<Pixels> whole = fittablePictureSize(file) ? decodeWhole(file) : std::nullopt;
            if (!whole)
                return std::nullopt;
            return reducedToFit(std::move(*whole), maxSide);
        },
        std::move(answer));
}

Bytes StbCodec::encodePng(const Pixels& pixels)
{
    Bytes file;
    stbi_write_png_to_func(append, &file, pixels.width, pixels.height, CHANNELS, pixels.rgba.data(), 0);
    return file;
}

Bytes StbCodec::encodeJpeg(const Pixels& pixels, int quality)
{
    Bytes file;
    stbi_write_jpg_to_func(append, &file, pixels.width, pixels.height, CHANNELS, pixels.rgba.data(), quality);
    return file;
}

} // namespace glimmora
