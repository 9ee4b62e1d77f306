#include "backends/web/WebCodec.h"

#include "runtime/picture/PictureHeader.h"
#include "runtime/picture/Reduction.h"

namespace glimmora {

namespace {

using namespace std::string_view_literals;

/// Where the parts of a JPEG lie that are left once its Exif segments are taken out, as pairs of begin and end. The
/// browser turns a picture by the orientation that they hold, and every other codec decodes it as stored.
std::vector<std::size_t> partsWithoutExif(ByteView file, PictureFormat format)
{
    constexpr std::uint8_t MARK = 0xFF, APP1 = 0xE1, FIRST_WITHOUT_LENGTH = 0xD0, LAST_WITHOUT_LENGTH = 0xDA;
    constexpr std::size_t HEAD = 4;
    std::vector<std::size_t> parts{0};
    for (std::size_t at = 2; format == PictureFormat::Jpeg && at + HEAD <= file.size() && file[at] == MARK;) {
        const std::uint8_t kind = file[at + 1];
        if (kind == MARK) {
            ++at; // padding
            continue;
        }
        if (kind >= FIRST_WITHOUT_LENGTH && kind <= LAST_WITHOUT_LENGTH)
            break; // from the scan on, nothing is of interest
        const std::size_t end = std::min(file.size(), at + 2 + (file[at + 2] << 8 | file[at + 3]));
        if (kind == APP1 && asText(file.subspan(at + HEAD, end - at - HEAD)).starts_with("Exif\0\0"sv)) {
            parts.push_back(at);
            parts.push_back(end);
        }
        at = end;
    }
    parts.push_back(file.size());
    return parts;
}

} // namespace

PendingPtr WebCodec::decodeToFit(Bytes file, int maxSide, Decoded answer)
{
    const std::optional<PictureSize> size = fittablePictureSize(file);
    if (!size)
        return schedule_([] { return std::optional<Pixels>(); }, std::move(answer));

    const int factor = reductionFactor(size->width, size->height, maxSide);
    const int width = reducedSide(size->width, factor), height = reducedSide(size->height, factor);
    auto task = std::make_unique<ScriptTask>([width, height, answer = std::move(answer)](const val& picture) {
        if (picture.isUndefined() || picture["width"].as<int>() != width || picture["height"].as<int>() != height)
            return answer(std::nullopt);
        answer(Pixels{width, height, bytesFromScript(picture["data"])});
    });
    // The browser copies the file at once, before anything else is given room in the program's memory.
    const val parts = val::array(partsWithoutExif(file, size->format));
    const val copy = script_.call<val>("fileOf", val(emscripten::typed_memory_view(file.size(), file.data())), parts);
    task->begin(script_, "decodeToFit", copy, width, height);
    return task;
}

} // namespace glimmora
