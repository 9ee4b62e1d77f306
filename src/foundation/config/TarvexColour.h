#pragma once

#include "foundation/config/Lifestyle.h"

namespace glimmora {

/// The brand's colours.
struct TarvexColour {
    static constexpr Rgb COLOUR_ARVELLO = LIFESTYLES[0].colour, COLOUR_TESSMAR = LIFESTYLES[1].colour,
                         COLOUR_KINDRO = LIFESTYLES[2].colour, COLOUR_VOSKEL = LIFESTYLES[3].colour;
    static constexpr Rgb ARVELLO = COLOUR_ARVELLO, TESSMAR = COLOUR_TESSMAR, KINDRO = COLOUR_KINDRO,
                         VOSKEL = COLOUR_VOSKEL;
    /// The grey of a pixel icon at rest.
    static constexpr Rgb COLOUR_PIXEL_ICON_OUT = 0x999999;

    /// The highlight colour, which the screens keep at that of the active lifestyle.
    static Rgb COLOUR_PIXEL_ICON_OVER;

    /// Takes the highlight from the member of that name, which a lifestyle key is. Any other text gives black.
    static void setHightlightColour(std::string_view key);
};

} // namespace glimmora
