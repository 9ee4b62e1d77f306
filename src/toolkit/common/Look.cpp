/*
 * Draws discs and centres objects for the widgets.
 */
#include "toolkit/common/Look.h"

namespace glimmora {

std::shared_ptr<Shape> addDisc(Sprite& parent, double centre, double radius, Rgb colour)
{
    auto disc = parent.add<Shape>();
    disc->graphics().fillCircle({centre, centre}, radius, colour);
    return disc;
}

void centreIn(DisplayObject& object, double width, double height, Point nudge)
{
    // Only the centring is rounded: 9 units in a box of 24 give 7.5, so 8, plus the nudge.
    object.setPosition(roundHalfUp((width - object.width()) / 2) + nudge.x,
                       roundHalfUp((height - object.height()) / 2) + nudge.y);
}

} // namespace glimmora
