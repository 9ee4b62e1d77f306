/*
 * Splits the target of a request line into a decoded path and a map of query fields, and looks
 * fields up by name. The cuts at '?', '&' and '=' come before any decoding, so an escaped
 * separator stays part of the text around it. A bad path is refused before the request is touched.
 */
#include "server/http/Request.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace glimmora::server {
namespace {

/// Removes the text up to and including the first separator, and returns what stood before it.
std::string_view takeUntil(std::string_view& text, char separator)
{
    const std::string_view head = text.substr(0, text.find(separator));
    // With no separator the head is the whole text, and one more would run past its end.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

std::optional<std::string> percentDecode(std::string_view text)
{
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '%') {
            const char* digits = text.data() + i + 1;
            i += 2;
            // The bound is tested before the digits are read, so a "%4" at the end fails. "%41"
            // gives 'A', while "%4g" stops after one digit and is refused.
            if (i >= text.size() || std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2)
                return std::nullopt;
        }
        if (byte == '\0')
            return std::nullopt;
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

std::string_view valueOf(const std::map<std::string, std::string>& fields, const std::string& name)
{
    const auto found = fields.find(name);
    return found == fields.end() ? std::string_view() : found->second;
}

} // namespace

bool Request::setTarget(std::string_view target)
{
    const auto decoded = percentDecode(takeUntil(target, '?'));
    if (!decoded || !decoded->starts_with('/'))
        return false;
    path = *decoded;
    // This follows the decoding so that escaped slashes are merged too: "/a%2F/b" becomes "/a/b".
    path.erase(std::unique(path.begin(), path.end(), [](char a, char b) { return a == '/' && b == '/'; }), path.end());

    // Most queries only defeat caches, so a malformed pair is passed over.
    while (!target.empty()) {
        std::string_view pair = takeUntil(target, '&');
        const auto name = percentDecode(takeUntil(pair, '='));
        const auto value = percentDecode(pair);
        // Of two pairs with the same name the first stands, since emplace leaves an existing entry
        // alone.
        if (name && value)
            query.emplace(*name, *value);
    }
    return true;
}

std::string_view Request::header(const std::string& name) const
{
    return valueOf(headers, name);
}

std::string_view Request::parameter(const std::string& name) const
{
    return valueOf(query, name);
}

} // namespace glimmora::server
