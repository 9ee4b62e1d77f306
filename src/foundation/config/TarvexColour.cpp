/*
 * Holds the one highlight colour that can change and sets it from a text, which may name a colour
 * constant or a lifestyle. After a run it returns to its first value.
 */
#include "foundation/config/TarvexColour.h"

#include "runtime/core/Run.h"

namespace glimmora {

namespace {

constexpr Rgb FIRST_HIGHLIGHT = TarvexColour::COLOUR_TESSMAR;

const ResetAfterRun reset{[] { TarvexColour::COLOUR_PIXEL_ICON_OVER = FIRST_HIGHLIGHT; }};

Rgb colourNamed(std::string_view name)
{
    if (name == "COLOUR_PIXEL_ICON_OVER")
        return TarvexColour::COLOUR_PIXEL_ICON_OVER;
    if (name == "COLOUR_PIXEL_ICON_OUT")
        return TarvexColour::COLOUR_PIXEL_ICON_OUT;

    // The prefix is optional: "COLOUR_KINDRO" and "KINDRO" both look up "KINDRO", index 2, and
    // give 0xFFEA00.
    constexpr std::string_view PREFIX = "COLOUR_";
    const auto index = lifestyleIndex(name.starts_with(PREFIX) ? name.substr(PREFIX.size()) : name);
    return index ? lifestyleAt(*index).colour : BLACK;
}

} // namespace

Rgb TarvexColour::COLOUR_PIXEL_ICON_OVER = FIRST_HIGHLIGHT;

void TarvexColour::setHightlightColour(std::string_view key)
{
    COLOUR_PIXEL_ICON_OVER = colourNamed(key);
}

} // namespace glimmora
