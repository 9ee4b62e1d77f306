#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glimmora {

inline constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

/// Changes the letters A to Z only.
std::string lowerCase(std::string_view text);
/// Changes the letters a to z and the accented ones of Latin-1.
std::string upperCase(std::string_view text);
std::string_view trimmed(std::string_view text);

/// Keeps empty pieces, so that there is always one more of them than there are separators.
std::vector<std::string_view> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// Makes the text stand for itself in XML or HTML, between tags or within double quotes.
std::string escapeMarkup(std::string_view text);

} // namespace glimmora
