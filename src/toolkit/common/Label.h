#pragma once

#include "runtime/display/TextField.h"

namespace glimmora {

inline constexpr Rgb LABEL_GREY = 0x999999;

enum class Weight { Book, Medium };

/// The defaults are those of a desktop button's label.
struct LabelStyle {
    int size = 13;
    Rgb colour = LABEL_GREY;
    Weight weight = Weight::Medium;
    double letterSpacing = 0;
};

/// One line of text in the interface font, sized to fit and deaf to the pointer:
///
///     title_ = addChild(makeLabel(text, {.size = 26, .colour = WHITE, .letterSpacing = 1}));
std::shared_ptr<TextField> makeLabel(std::string_view text, const LabelStyle& style = {});

} // namespace glimmora
