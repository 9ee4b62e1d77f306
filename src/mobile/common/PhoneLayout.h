#pragma once

#include "runtime/core/Geometry.h"

namespace glimmora {

class GenericPreloader;

/// The stage that the phone's screens are designed for.
inline constexpr double DESIGN_WIDTH = 640, DESIGN_HEIGHT = 960;
/// The stage height at which whatever grows with the stage has its full size.
inline constexpr double TALLEST_STAGE = 2048;
/// Where a screen has the round button that leaves it.
inline constexpr Point CORNER_BUTTON{28, 27};

/// Centres the spinner on the point. It keeps its size up to the design height, and has twice that on the tallest
/// stage.
void placeSpinner(GenericPreloader& spinner, Point centre, double stageHeight);

} // namespace glimmora
