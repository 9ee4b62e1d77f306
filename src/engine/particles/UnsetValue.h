#pragma once

#include <cmath>

namespace glimmora {

/// A value that a layer leaves unset is NaN, and counts as 0 when the layer is drawn.
inline double orZero(double value)
{
    return std::isnan(value) ? 0 : value;
}

} // namespace glimmora
