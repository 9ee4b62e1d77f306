/*
 * Adds the four bytes of each value to the end of a buffer just as they lie in memory, in the
 * order of the arguments.
 */
#pragma once

#include "platform/Bytes.h"

#include <bit>

namespace glimmora {

/// Appends numbers to a buffer of bytes, little-endian and 32 bits each.
class ByteArrayUtils {
public:
    template <class... Values>
    static void writeFloats(Bytes& buffer, Values... values)
    {
        (append(buffer, static_cast<float>(values)), ...);
    }

    // The braces refuse a narrowing conversion, so a signed variable does not compile. 258 is
    // written as 02 01 00 00.
    template <class... Values>
    static void writeUnsignedInts(Bytes& buffer, Values... values)
    {
        (append(buffer, std::uint32_t{values}), ...);
    }

private:
    // append copies memory as it is, so the output is little-endian only on such a machine.
    static_assert(std::endian::native == std::endian::little);

    template <class Number>
    static void append(Bytes& buffer, Number number)
    {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&number);
        for (std::size_t i = 0; i < sizeof number; ++i)
            buffer.push_back(bytes[i]);
    }
};

} // namespace glimmora
