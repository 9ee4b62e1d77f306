#pragma once

#include <map>
#include <string>

namespace glimmora {

/// Which lifestyle is active, and what the lifestyles are called on screen.
/// The names are taken from the content document when one is first asked for, and then kept.
struct LifeStyleState {
    static int activeIndex;

    static std::string ARVELLO() { return displayName(0); }
    static std::string TESSMAR() { return displayName(1); }
    static std::string KINDRO() { return displayName(2); }
    static std::string VOSKEL() { return displayName(3); }
    /// From an index, as text, to the name.
    static const std::map<std::string, std::string>& LIFESTYLE_LOOKUP();

    /// Empty for an index that no lifestyle has.
    static std::string displayName(int index);
    static std::string getActiveLifeStyle() { return displayName(activeIndex); }
};

} // namespace glimmora
