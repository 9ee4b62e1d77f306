#pragma once

#include "toolkit/common/Label.h"

namespace glimmora {

inline constexpr Rgb PLAYER_BLUE = 0x62C3D5;
/// The hairlines between the player's strips and rows.
inline constexpr Rgb PLAYER_RULE = 0x232323;
/// The room between the screen's edges and what the strips hold.
inline constexpr double PLAYER_MARGIN = 28;
/// The seconds that the panel, and the track list within it, take to slide.
inline constexpr double PLAYER_SLIDE = 0.6;

/// A line of text as the player sets most of them.
inline std::shared_ptr<TextField> makePlayerLabel(std::string_view text, int size, Rgb colour = WHITE)
{
    return makeLabel(text, {.size = size, .colour = colour, .weight = Weight::Book, .letterSpacing = 1});
}

/// Places a line of text by where its letters begin and by the middle of its capitals.
inline void placeLine(TextField& line, double left, double middle)
{
    line.setPosition(roundHalfUp(left - TextField::GUTTER), roundHalfUp(middle - line.height() / 2));
}

} // namespace glimmora
