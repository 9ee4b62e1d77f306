/*
 * Scales display objects into or over a box with one shared routine, which differs only in the
 * comparison it is given, and stretches them to multiples of 16.
 */
#include "foundation/view/DisplayUtils.h"

#include "runtime/display/DisplayObject.h"

namespace glimmora {

namespace {

/// Matches the box's width, and then its height instead if `misses` holds for the two heights.
template <class Misses>
void scaleToBox(DisplayObject& object, int width, int height, bool centre, Misses misses)
{
    object.setWidth(width);
    object.setScaleY(object.scaleX());
    // For a box of 100 by 40, an object of 200 by 100 becomes 100 by 50; fit then shrinks it to 80
    // by 40, while crop leaves it so and centres it at y = -5.
    if (misses(object.height(), height)) {
        object.setHeight(height);
        object.setScaleX(object.scaleY());
    }
    if (centre)
        object.setPosition((width - object.width()) / 2, (height - object.height()) / 2);
}

double upToBase16(double length)
{
    constexpr double BASE = 16;
    // 100.7 becomes 100 and then 112, while 32.9 becomes 32.
    return std::ceil(std::trunc(length) / BASE) * BASE;
}

} // namespace

void DisplayUtils::fit(DisplayObject& object, int width, int height, bool centre)
{
    scaleToBox(object, width, height, centre, std::greater<double>());
}

void DisplayUtils::crop(DisplayObject& object, int width, int height, bool centre)
{
    scaleToBox(object, width, height, centre, std::less<double>());
}

void DisplayUtils::adjustBase16(DisplayObject& object)
{
    const double width = upToBase16(object.width());
    const double height = upToBase16(object.height());
    object.setWidth(width);
    object.setHeight(height);
}

} // namespace glimmora
