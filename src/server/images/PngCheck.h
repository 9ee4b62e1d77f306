#pragma once

#include <cstdint>
#include <string_view>

namespace glimmora::server {

/// Whether the bytes are one whole PNG and nothing more, whose every row decodes and whose sides are within the limit.
bool isValidPng(std::string_view bytes, std::uint32_t longestSide);

} // namespace glimmora::server
