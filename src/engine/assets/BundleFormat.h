#pragma once

#include <cstdint>
#include <string_view>

/// What the packer and the reader of a bundle agree on. Every number takes four bytes, the high byte first.
///
///     bundle   SIGNATURE, the number of symbols, the symbols
///     symbol   name, kind, the five reals of its Placement, content
///
/// A name and a content are their length followed by their bytes.
namespace glimmora::bundle_format {

constexpr std::string_view SIGNATURE = "GLIMMORA BUNDLE 1\n";

enum class Kind : std::uint32_t {
    Data,    ///< a sound or a glyph table
    Picture, ///< a PNG or JPEG file
};

/// Where a picture lies around its registration point, in logical pixels. All zero for data.
struct Placement {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    float spin = 0; ///< clockwise turns a second about the registration point
};

} // namespace glimmora::bundle_format
