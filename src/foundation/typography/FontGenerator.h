#pragma once

#include "foundation/typography/SharedClass.h"
#include "runtime/text/Font.h"

namespace glimmora {

using FontClass = SharedClass<Font>;

/// The interface's two weights.
inline constexpr FontClass FuturaStdBook{"FuturaStdBook", [] { return std::make_unique<Font>(Font::BOOK); }};
inline constexpr FontClass FuturaStdMedium{"FuturaStdMedium", [] { return std::make_unique<Font>(Font::MEDIUM); }};

struct FontGenerator {
    /// The one font of that class. Without a class it is the font used last, and it throws if there is none.
    static const Font& getFont(const FontClass& fontClass = {});
};

} // namespace glimmora
