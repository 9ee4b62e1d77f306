/*
 * Scans a drawing mark by mark and stores each lit pixel as two four-byte numbers, leaving the
 * symbol's kind at its default.
 */
#include "bundles/Glyph.h"

#include <stdexcept>

namespace glimmora::tools {

PackedSymbol packGlyph(std::string_view drawing)
{
    PackedSymbol table;
    std::uint32_t column = 0;
    std::uint32_t row = 0;
    for (const char mark : drawing) {
        if (mark == '\n') {
            column = 0;
            ++row;
        } else if (mark == '#') {
            // "#." above ".#" gives the pairs 0, 0 and 1, 1. Rows may differ in length.
            appendNumber(table.content, column++);
            appendNumber(table.content, row);
        } else if (mark == '.') {
            ++column;
        } else {
            throw std::runtime_error("a glyph is drawn with '#' and '.' alone");
        }
    }
    if (table.content.empty()) {
        throw std::runtime_error("the glyph has no lit pixel");
    }
    return table;
}

} // namespace glimmora::tools
