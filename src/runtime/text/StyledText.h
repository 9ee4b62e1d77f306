#pragma once

#include "runtime/core/Numbers.h"

#include <optional>
#include <string>
#include <vector>

namespace glimmora {

struct StyledCharacter {
    char32_t code;
    std::optional<Rgb> colour; ///< the format's, unless markup gave it another

    bool operator==(const StyledCharacter&) const = default;
};

/// Lines end in '\n'.
using StyledText = std::vector<StyledCharacter>;

/// Bytes that are not UTF-8 become the replacement character.
StyledText fromPlainText(std::string_view text);
/// Understands `<font color="#RRGGBB">`, `<br>`, `<p>` and entities, and drops any other tag.
StyledText fromMarkup(std::string_view html);
std::string toPlainText(const StyledText& text, std::size_t begin = 0, std::size_t end = std::string::npos);

} // namespace glimmora
