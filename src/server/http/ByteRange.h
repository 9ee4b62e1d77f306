#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace glimmora::server {

struct ByteRange {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

/// What a Range header asks of a file; of size 0 when it lies beyond the end.
/// None when the header is anything but one well-formed range, in which case the whole file is due.
std::optional<ByteRange> parseRange(std::string_view header, std::uint64_t fileSize);

} // namespace glimmora::server
