#pragma once

#include "engine/assets/BundleFormat.h"

#include <string>

namespace glimmora::tools {

/// A symbol as it goes into a bundle.
struct PackedSymbol {
    bundle_format::Kind kind = bundle_format::Kind::Data;
    bundle_format::Placement placement;
    std::string content;
};

/// Appends the four bytes of a number, the high byte first.
inline void appendNumber(std::string& bytes, std::uint32_t number)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<char>(number >> shift));
    }
}

} // namespace glimmora::tools
