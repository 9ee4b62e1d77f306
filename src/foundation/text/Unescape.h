#pragma once

#include <string>
#include <string_view>

namespace glimmora {

/// Turns "%" and two hex digits into that character, and "%u" and four into that UTF-16 unit. Nothing else changes.
std::string unescape(std::string_view text);

} // namespace glimmora
