#include "foundation/text/Unescape.h"

#include <utf8cpp/utf8.h>

#include <charconv>
#include <optional>

namespace glimmora {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t FIRST_LEAD = 0xD800, FIRST_TRAIL = 0xDC00, SURROGATES = 0x400, FIRST_PAIRED = 0x10000;

bool isSurrogate(char32_t unit, char32_t first)
{
    return unit >= first && unit < first + SURROGATES;
}

/// Takes an escape off the front of the text, if it begins with one.
std::optional<char32_t> takeEscape(std::string_view& text)
{
    const bool wide = text.starts_with("%u");
    const std::size_t length = wide ? sizeof "%uXXXX" - 1 : sizeof "%XX" - 1;
    if (!text.starts_with('%') || text.size() < length)
        return std::nullopt;

    unsigned unit = 0;
    const char* end = text.data() + length;
    if (std::from_chars(text.data() + (wide ? 2 : 1), end, unit, 16).ptr != end)
        return std::nullopt;
    text.remove_prefix(length);
    return unit;
}

/// The character that begins with `unit`, taking its second half off the text if it has one.
char32_t completed(char32_t unit, std::string_view& text)
{
    if (!isSurrogate(unit, FIRST_LEAD))
        return isSurrogate(unit, FIRST_TRAIL) ? REPLACEMENT : unit;

    std::string_view rest = text;
    const auto trail = takeEscape(rest);
    if (!trail || !isSurrogate(*trail, FIRST_TRAIL))
        return REPLACEMENT;
    text = rest;
    return FIRST_PAIRED + (unit - FIRST_LEAD) * SURROGATES + (*trail - FIRST_TRAIL);
}

} // namespace

std::string unescape(std::string_view text)
{
    std::string plain;
    while (!text.empty()) {
        if (const auto unit = takeEscape(text)) {
            utf8::append(completed(*unit, text), std::back_inserter(plain));
        } else {
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

} // namespace glimmora
