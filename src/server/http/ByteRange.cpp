/*
 * Turns a Range header into an offset and a size within the file. The text is split at its first
 * dash: with nothing before it, the number counts bytes from the end, otherwise it is a first
 * position with an optional last one.
 */
#include "server/http/ByteRange.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace glimmora::server {
namespace {

constexpr std::string_view UNIT = "bytes=";
constexpr auto ENDLESS = std::numeric_limits<std::uint64_t>::max();

std::optional<std::uint64_t> parsePosition(std::string_view digits)
{
    std::uint64_t position = ENDLESS; // What a number too large to hold is left at.
    const char* end = digits.data() + digits.size();
    // Parsing must reach the end of the text, so "bytes=0-1,4-5" fails at the comma.
    if (digits.empty() || std::from_chars(digits.data(), end, position).ptr != end)
        return std::nullopt;
    return position;
}

} // namespace

std::optional<ByteRange> parseRange(std::string_view header, std::uint64_t fileSize)
{
    const size_t dash = header.find('-');
    if (!header.starts_with(UNIT) || dash == std::string_view::npos)
        return std::nullopt;
    const std::string_view before = header.substr(UNIT.size(), dash - UNIT.size());
    const std::string_view after = header.substr(dash + 1);

    if (before.empty()) {
        const auto tail = parsePosition(after);
        if (!tail)
            return std::nullopt;
        // "bytes=-500" of a 200-byte file gives offset 0 and size 200.
        const std::uint64_t size = std::min(*tail, fileSize);
        return ByteRange{fileSize - size, size};
    }

    const auto first = parsePosition(before);
    const auto last = after.empty() ? ENDLESS : parsePosition(after);
    if (!first || !last || *last < *first)
        return std::nullopt;
    if (*first >= fileSize)
        return ByteRange{};
    // "bytes=100-999" of a 500-byte file gives offset 100 and size 400. The subtraction cannot
    // wrap, as fileSize is above first.
    return ByteRange{*first, std::min(*last, fileSize - 1) - *first + 1};
}

} // namespace glimmora::server
