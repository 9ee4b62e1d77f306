/*
 * Keeps colour and alpha packed in one value, ready for each pixel that is set.
 */
#include "toolkit/pixels/PixelDrawer.h"

namespace glimmora {

void PixelDrawer::drawXY(double x, double y)
{
    bitmap_->setPixel(toInt(roundHalfUp(x)), toInt(roundHalfUp(y)), combined_);
}

void PixelDrawer::setAlpha(double alpha)
{
    alpha_ = alpha;
    combineColour();
}

void PixelDrawer::setColour(Rgb colour)
{
    colour_ = colour;
    combineColour();
}

void PixelDrawer::combineColour()
{
    // Alpha fills the top byte: 1 with 0x999999 gives 0xFF999999.
    combined_ = std::uint32_t{toInt<std::uint8_t>(255 * alpha_)} << 24 | colour_;
}

} // namespace glimmora
