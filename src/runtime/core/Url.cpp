/*
 * Percent-encodes and decodes text, and builds and splits query strings with it. Variables are a
 * sequence of name and value pairs, so their order and repeated names survive both ways.
 */
#include "runtime/core/Url.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace glimmora {

std::string encodeUriComponent(std::string_view text, std::string_view kept)
{
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        // The range test comes first, so that no locale can let a byte above 0x7F through as a
        // letter. A space becomes %20, and a two-byte UTF-8 letter becomes two escapes.
        if ((byte < 0x80 && std::isalnum(byte)) || kept.find(character) != kept.npos)
            encoded += character;
        else
            encoded += {'%', HEX[byte >> 4], HEX[byte & 0xF]};
    }
    return encoded;
}

std::string decodeUriComponent(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        // Both characters must be hex digits: `%4g`, or a `%2` at the very end, stays as written.
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(&text[i + 1], &text[i + 1] + 2, byte, 16).ptr == &text[i + 1] + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

std::string encodeVariables(const UrlVariables& variables)
{
    std::string text;
    for (const auto& [name, value] : variables)
        text += (text.empty() ? "" : "&") + encodeUriComponent(name) + "=" + encodeUriComponent(value);
    return text;
}

UrlVariables decodeVariables(std::string_view text)
{
    UrlVariables variables;
    while (!text.empty()) {
        const std::string_view part = text.substr(0, text.find('&'));
        // The last part has no `&` after it, so the length is capped: `a=1&b` loses 4 characters,
        // then 1.
        text.remove_prefix(std::min(text.size(), part.size() + 1));
        // Only the first `=` splits, so `a=b=c` gives the value `b=c`, and a part without one gets
        // an empty value.
        const std::string_view name = part.substr(0, part.find('='));
        if (!part.empty())
            variables.emplace_back(decodeUriComponent(name),
                                   decodeUriComponent(part.substr(std::min(part.size(), name.size() + 1))));
    }
    return variables;
}

std::string withQuery(std::string_view url, const UrlVariables& variables)
{
    if (variables.empty())
        return std::string(url);
    return std::string(url) + (url.find('?') == url.npos ? '?' : '&') + encodeVariables(variables);
}

bool isWebAddress(std::string_view url)
{
    std::string start(url.substr(0, 8));
    std::transform(start.begin(), start.end(), start.begin(), [](unsigned char c) { return std::tolower(c); });
    return start.starts_with("http://") || start == "https://";
}

} // namespace glimmora
