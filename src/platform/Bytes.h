/*
 * Converts between bytes and text: asText gives a view that is valid only while the bytes live,
 * toBytes a copy.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace glimmora {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline std::string_view asText(ByteView bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes toBytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

} // namespace glimmora
