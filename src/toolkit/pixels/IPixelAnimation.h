#pragma once

#include "foundation/view/IDisplayObjectBasic.h"

namespace glimmora {

/// What a host may ask of a pixel icon.
class IPixelAnimation : public IDisplayObjectBasic {
public:
    /// Assembles the icon, or scatters it, after the delay.
    virtual void animateIn(double delay = 0) = 0;
    virtual void animateOut(double delay = 0) = 0;
    virtual void onOver() = 0;
    virtual void onOut() = 0;
    /// Stops redrawing for good, and frees the picture.
    virtual void destroy() = 0;
    /// Changes the highlight colour.
    virtual void updateColour(Rgb colour) = 0;
};

} // namespace glimmora
