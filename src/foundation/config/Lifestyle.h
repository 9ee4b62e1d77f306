#pragma once

#include "runtime/core/Numbers.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace glimmora {

/// One line of headphones.
struct Lifestyle {
    std::string_view key;        ///< names it in events, and names its preset in the settings document
    std::string_view contentKey; ///< its element under "lifestyles" and under "songs" in the content document
    Rgb colour;
};

/// A lifestyle's index is its place in this table.
inline constexpr std::array LIFESTYLES{
    Lifestyle{"ARVELLO", "arvello", 0xFF0000},
    Lifestyle{"TESSMAR", "tessmar", 0x00E4FF},
    Lifestyle{"KINDRO", "kindro", 0xFFEA00},
    Lifestyle{"VOSKEL", "voskel", 0xFF8400},
};
inline constexpr int LIFESTYLE_COUNT = static_cast<int>(LIFESTYLES.size());

/// The keys by name. A screen that offers them as its own constants derives from this.
struct LifestyleKeys {
    static constexpr std::string_view ARVELLO = LIFESTYLES[0].key, TESSMAR = LIFESTYLES[1].key,
                                      KINDRO = LIFESTYLES[2].key, VOSKEL = LIFESTYLES[3].key;
};

/// An index outside the table gives the nearest lifestyle.
constexpr const Lifestyle& lifestyleAt(int index)
{
    return LIFESTYLES[static_cast<std::size_t>(std::clamp(index, 0, LIFESTYLE_COUNT - 1))];
}

constexpr std::optional<int> lifestyleIndex(std::string_view key)
{
    for (int index = 0; index < LIFESTYLE_COUNT; ++index) {
        if (lifestyleAt(index).key == key)
            return index;
    }
    return std::nullopt;
}

} // namespace glimmora
