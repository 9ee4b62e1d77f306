#pragma once

#include <string_view>

namespace glimmora {

/// The names of the two builds.
struct Flavour {
    static constexpr std::string_view DESKTOP = "desktop", MOBILE = "mobile";
};

} // namespace glimmora
