#include "backends/common/WithoutExif.h"

#include <algorithm>
#include <string_view>

namespace glimmora {

using namespace std::string_view_literals;

std::vector<std::size_t> partsWithoutExif(ByteView file, PictureFormat format)
{
    constexpr std::uint8_t MARK = 0xFF, APP1 = 0xE1, FIRST_WITHOUT_LENGTH = 0xD0, LAST_WITHOUT_LENGTH = 0xDA;
    constexpr std::size_t HEAD = 4, LENGTH_SIZE = 2;
    std::vector<std::size_t> parts{0};
    for (std::size_t at = 2; format == PictureFormat::Jpeg && at + HEAD <= file.size();) {
        const std::uint8_t kind = file[at + 1];
        if (file[at] != MARK || kind == MARK || kind == 0) {
            ++at; // a stray byte or mark, which decoders pass over, or padding
            continue;
        }
        if (kind >= FIRST_WITHOUT_LENGTH && kind <= LAST_WITHOUT_LENGTH)
            break; // from the scan on, nothing is of interest
        const std::size_t length = file[at + 2] << 8 | file[at + 3];
        if (length < LENGTH_SIZE)
            break; // a segment cannot be shorter than its own length
        const std::size_t end = std::min(file.size(), at + LENGTH_SIZE + length);
        if (kind == APP1 && asText(file.subspan(at + HEAD, end - at - HEAD)).starts_with("Exif\0\0"sv)) {
            parts.push_back(at);
            parts.push_back(end);
        }
        at = end;
    }
    parts.push_back(file.size());
    return parts;
}

} // namespace glimmora
