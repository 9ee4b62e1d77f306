#pragma once

#include "runtime/core/Geometry.h"

namespace glimmora {

/// Whether it keeps a rectangle's sides along the pixel grid.
bool isUpright(const Matrix& matrix);
/// How long it makes a unit of x and a unit of y.
Point scalesOf(const Matrix& matrix);
/// The transform that lays one rectangle on another.
Matrix mapping(const Rect& from, const Rect& to);

/// The whole pixels that a rectangle touches.
Rect touchedPixels(const Rect& rect);
/// The nearest rectangle of whole pixels, at least one each way. A thin one is equally thick wherever it lies.
Rect nearestPixels(const Rect& rect);

} // namespace glimmora
