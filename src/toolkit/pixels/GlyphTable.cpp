/*
 * Decodes glyph bytes and counts their pairs, with the same exception for a broken table in either
 * step.
 */
#include "toolkit/pixels/GlyphTable.h"

#include <boost/endian/conversion.hpp>

#include <stdexcept>

namespace glimmora {
namespace {

constexpr std::size_t INTEGER_BYTES = 4;
constexpr const char* BROKEN_PAIRS = "INCORRECT NUMBER OF XY PAIRS";

} // namespace

GlyphTable parseByteArray(ByteView bytes)
{
    if (bytes.size() % INTEGER_BYTES != 0)
        throw std::invalid_argument(BROKEN_PAIRS);
    GlyphTable table(bytes.size() / INTEGER_BYTES);
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = boost::endian::load_big_s32(&bytes[i * INTEGER_BYTES]);
    return table;
}

// Parsing lets an empty or odd table through: 12 bytes make 3 integers, and only this count
// throws.
std::size_t countPairs(const GlyphTable& table)
{
    if (table.empty() || table.size() % 2 != 0)
        throw std::invalid_argument(BROKEN_PAIRS);
    return table.size() / 2;
}

} // namespace glimmora
