/*
 * Sizes a picture by its pixel density, so 200 pixels at density 2 span 100 units, and paints it
 * over that area.
 */
#include "runtime/display/Bitmap.h"

#include "runtime/display/Painter.h"

namespace glimmora {

Rect Bitmap::localBounds() const
{
    return picture ? Rect{0, 0, picture->width() / density, picture->height() / density} : Rect{};
}

void Bitmap::paint(Painter& painter) const
{
    if (picture)
        painter.drawPicture(picture, localBounds(), smoothing);
}

} // namespace glimmora
