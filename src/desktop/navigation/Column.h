#pragma once

/// The measures of the column on the left of the screen, which the navigation heads and the sliders continue.
namespace glimmora::Column {

/// The room that every widget leaves to the edges of the screen.
inline constexpr double MARGIN = 30;
inline constexpr double WIDTH = 166;
/// The room above and below a divider.
inline constexpr double GAP = 13;
inline constexpr double NAVIGATION_HEIGHT = 72;

} // namespace glimmora::Column
