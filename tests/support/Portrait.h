#pragma once

#include "runtime/picture/Picture.h"

/// A real portrait, from Debian's python-matplotlib-data.
namespace glimmora::portrait {

inline constexpr const char* PATH = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";
/// In its pixels.
inline constexpr Point LEFT_EYE{222, 191}, RIGHT_EYE{306, 187};

} // namespace glimmora::portrait
