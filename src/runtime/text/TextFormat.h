#pragma once

#include "runtime/core/Numbers.h"

#include <string>

namespace glimmora {

enum class TextAlign { Left, Center, Right };

/// Which side of a text field stays put while the field takes the size of its text.
enum class AutoSize { None, Left, Center, Right };

/// How text is set. Lengths are in stage units.
struct TextFormat {
    std::string font; ///< a Font's name; the book face if empty
    double size = 12;
    Rgb color = BLACK;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    double leading = 0; ///< extra room between lines
    double letterSpacing = 0;
    bool kerning = true;

    bool operator==(const TextFormat&) const = default;
};

} // namespace glimmora
