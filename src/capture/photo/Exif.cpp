/*
 * Finds the orientation stored in a JPEG. The file's segments are walked to the Exif one, whose
 * TIFF structure holds directories of tagged entries, and these are searched in a fixed order.
 * Reads go through Numbers, so a damaged or cut-off file yields zeros, which the callers treat as
 * absent.
 */
#include "capture/photo/Exif.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace glimmora {
namespace {

using namespace std::string_view_literals;

/// Wide enough that no sum of a file's own numbers wraps round. As a directory's place, 0 means none.
using Offset = std::uint64_t;

constexpr std::uint32_t MARKER = 0xFF, APP1 = 0xE1, START_OF_SCAN = 0xDA;
// The sv suffix keeps the zero bytes in these signatures; a view made from a plain literal would
// end at the first.
constexpr auto JPEG_SIGNATURE = "\xFF\xD8"sv, EXIF_SIGNATURE = "Exif\0\0"sv;
constexpr auto LITTLE_ENDIAN_TIFF = "II*\0"sv, BIG_ENDIAN_TIFF = "MM\0*"sv;

constexpr std::uint32_t ORIENTATION = 0x0112, EXIF_DIRECTORY = 0x8769, GPS_DIRECTORY = 0x8825,
                        INTEROPERABILITY_DIRECTORY = 0xA005;
constexpr std::uint32_t TYPE_BYTE = 1, TYPE_SHORT = 3;
constexpr int BYTE = 1, SHORT = 2, LONG = 4;
constexpr Offset ENTRY_SIZE = 12, ENTRY_TYPE = 2, ENTRY_VALUE = 8;

bool startsWith(ByteView bytes, std::string_view signature)
{
    return asText(bytes).starts_with(signature);
}

/// Reads numbers. Whatever lies beyond the end reads as 0.
struct Numbers {
    ByteView bytes;
    bool bigEndian = true;

    std::uint32_t at(Offset offset, int size) const
    {
        if (offset + size > bytes.size())
            return 0;
        std::uint32_t number = 0;
        // Takes the most significant byte first in either order: 01 12 in a big-endian file and 12
        // 01 in a little-endian one both give 0x0112.
        for (int i = 0; i < size; ++i)
            number = number << 8 | bytes[static_cast<std::size_t>(offset) + (bigEndian ? i : size - 1 - i)];
        return number;
    }
};

/// The TIFF structure in a JPEG's Exif segment; empty without one.
ByteView findTiff(ByteView file)
{
    if (!startsWith(file, JPEG_SIGNATURE))
        return {};
    const Numbers jpeg{file};
    for (std::size_t at = JPEG_SIGNATURE.size(); at < file.size();) {
        // Decoders pass over stray bytes between segments.
        if (jpeg.at(at, BYTE) != MARKER) {
            ++at;
            continue;
        }
        const std::uint32_t kind = jpeg.at(++at, BYTE);
        if (kind == MARKER || kind == 0)
            continue; // padding, or a stray mark
        // The length counts its own two bytes. With 16 read at 4, the content is the 14 bytes from
        // 6, and the next segment starts at 20. A read past the end gives 0 and ends the walk.
        const std::size_t length = jpeg.at(++at, SHORT);
        if (kind == START_OF_SCAN || length < SHORT)
            break;
        const ByteView segment = file.subspan(at + SHORT, std::min(length, file.size() - at) - SHORT);
        if (kind == APP1 && startsWith(segment, EXIF_SIGNATURE))
            return segment.subspan(EXIF_SIGNATURE.size());
        at += length;
    }
    return {};
}

Offset endOfEntries(const Numbers& tiff, Offset directory)
{
    // A directory is a two-byte count followed by its entries: at 8 with 3 entries it ends at 8 +
    // 2 + 36 = 46, where the link to the next directory stands.
    return directory + SHORT + tiff.at(directory, SHORT) * ENTRY_SIZE;
}

std::optional<std::uint32_t> findTag(const Numbers& tiff, Offset directory, std::uint32_t tag)
{
    if (directory == 0)
        return std::nullopt;
    // A count may promise more entries than the file holds.
    const Offset end = std::min<Offset>(endOfEntries(tiff, directory), tiff.bytes.size());
    for (Offset entry = directory + SHORT; entry + ENTRY_SIZE <= end; entry += ENTRY_SIZE) {
        if (tiff.at(entry, SHORT) != tag)
            continue;
        const std::uint32_t type = tiff.at(entry + ENTRY_TYPE, SHORT);
        // Short values fill the front of the four-byte field. A big-endian 6 is stored as 00 06 00
        // 00, which would read as 393216 if taken as a LONG.
        return tiff.at(entry + ENTRY_VALUE, type == TYPE_BYTE ? BYTE : type == TYPE_SHORT ? SHORT : LONG);
    }
    return std::nullopt;
}

} // namespace

int exifOrientation(ByteView file)
{
    const ByteView bytes = findTiff(file);
    const Numbers tiff{bytes, startsWith(bytes, BIG_ENDIAN_TIFF)};
    if (!tiff.bigEndian && !startsWith(bytes, LITTLE_ENDIAN_TIFF))
        return 0;

    // Each of the five is visited once, so directories that point at each other do no harm.
    const Offset primary = tiff.at(BIG_ENDIAN_TIFF.size(), LONG);
    const Offset exif = findTag(tiff, primary, EXIF_DIRECTORY).value_or(0);
    const Offset gps = findTag(tiff, primary, GPS_DIRECTORY).value_or(0);
    const Offset interoperability = findTag(tiff, exif, INTEROPERABILITY_DIRECTORY).value_or(0);
    // Without the test for 0, the header itself would be read as a directory.
    const Offset thumbnail = primary == 0 ? 0 : tiff.at(endOfEntries(tiff, primary), LONG);
    // The first directory that has the tag wins, and its value is returned as stored, without a
    // check of its range.
    for (const Offset directory : {primary, exif, gps, interoperability, thumbnail})
        if (const auto value = findTag(tiff, directory, ORIENTATION))
            return static_cast<int>(*value);
    return 0;
}

} // namespace glimmora
