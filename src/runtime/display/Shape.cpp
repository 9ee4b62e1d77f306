/*
 * Passes the drawing to the painter, unless it has no figures.
 */
#include "runtime/display/Shape.h"

#include "runtime/display/Painter.h"

namespace glimmora {

void Shape::paint(Painter& painter) const
{
    if (!graphics_.figures().empty())
        painter.drawGraphics(graphics_);
}

} // namespace glimmora
