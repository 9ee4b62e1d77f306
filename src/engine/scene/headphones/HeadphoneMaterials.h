#pragma once

#include <string_view>

namespace glimmora {

/// The classes of material that a part of a pair of headphones can have.
struct HeadphoneMaterials {
    static constexpr std::string_view LEATHER = "leather", PLASTIC_GLOSSY = "plasticGlossy",
                                      PLASTIC_MATTE = "plasticMatte", METAL_GLOSSY = "metalGlossy", FABRIC = "fabric";
};

} // namespace glimmora
