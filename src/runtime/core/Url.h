#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glimmora {

/// Name and value pairs, in order.
using UrlVariables = std::vector<std::pair<std::string, std::string>>;

/// What encodeUriComponent leaves alone besides letters and digits, by default and by RFC 3986.
inline constexpr std::string_view URI_MARKS = "-_.!~*'()", URI_UNRESERVED = "-_.~";

/// Writes every other byte as "%" and two upper-case hex digits.
std::string encodeUriComponent(std::string_view text, std::string_view kept = URI_MARKS);

/// Turns "%" and two hex digits back into a byte and "+" into a blank, and leaves anything else as it is.
std::string decodeUriComponent(std::string_view text);

/// "a=1&b=2", and back. A part without "=" has the empty value.
std::string encodeVariables(const UrlVariables& variables);
UrlVariables decodeVariables(std::string_view text);

/// The address with the variables added to its query.
std::string withQuery(std::string_view url, const UrlVariables& variables);

/// Whether it begins with "http://" or "https://", in either case.
bool isWebAddress(std::string_view url);

} // namespace glimmora
