#pragma once

/// The head that every design is fitted to. Designs are drawn in millimetres from the middle of the head, level with
/// the eyes and between the ears: x to the viewer's right, y up, z away from the viewer.
namespace glimmora::tools::head {

constexpr float HALF_WIDTH = 75;
constexpr float CROWN = 120;
constexpr float EAR_HEIGHT = -14;

/// The same head in the space of the headphone stage, where -z is up and y points away from the viewer.
constexpr float STAGE_UNITS_PER_MM = 0.32f;
constexpr float STAGE_Y = 10;
constexpr float STAGE_Z = -14;

} // namespace glimmora::tools::head
