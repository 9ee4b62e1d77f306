/*
 * Provides small text helpers that work on bytes and do not depend on the locale. The pieces from
 * trimmed and split are views into the caller's text, which must outlive them; the other functions
 * return new strings.
 */
#include "foundation/text/Strings.h"

namespace glimmora {

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    }
    return lower;
}

std::string upperCase(std::string_view text)
{
    // In UTF-8 the accented letters share their first byte, and their cases differ in the second as ASCII's do.
    constexpr unsigned char ACCENTED = 0xC3, FIRST = 0xA0, LAST = 0xBE, DIVISION_SIGN = 0xB7;
    std::string upper(text);
    unsigned char previous = 0;
    for (char& c : upper) {
        const auto byte = static_cast<unsigned char>(c);
        // For example, é is C3 A9 and becomes C3 89, which is É. The division sign lies among the
        // letters but has no case, and ÿ (C3 BF) is left out because its capital lies outside
        // Latin-1.
        if ((c >= 'a' && c <= 'z') || (previous == ACCENTED && byte >= FIRST && byte <= LAST && byte != DIVISION_SIGN))
            c -= 'a' - 'A';
        previous = byte;
    }
    return upper;
}

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    // Text that is empty or all white space has no first character to cut from.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) + 1 - first);
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    // Each round cuts off one piece with its separator, so "a,,b" gives "a", "" and "b", and empty
    // text gives one empty piece.
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        text.append(i > 0 ? separator : "").append(pieces[i]);
    return text;
}

std::string escapeMarkup(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        // Tabs and line breaks become character references because an XML parser turns raw ones
        // inside attributes into spaces.
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\t': escaped += "&#9;"; break;
        case '\n': escaped += "&#10;"; break;
        case '\r': escaped += "&#13;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

} // namespace glimmora
