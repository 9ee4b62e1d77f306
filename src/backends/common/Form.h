#pragma once

#include "platform/Surface.h"

#include <algorithm>

namespace glimmora {

/// The kind of device that a build is laid out for.
enum class Form { Desktop, Phone };

inline SurfaceSize surfaceSize(Form form, int pixelWidth, int pixelHeight, double displayDensity)
{
    const double shortSide = std::max(1, std::min(pixelWidth, pixelHeight));
    return {pixelWidth, pixelHeight, form == Form::Phone ? shortSide / PHONE_SHORT_SIDE : displayDensity};
}

} // namespace glimmora
