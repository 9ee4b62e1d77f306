#pragma once

#include "toolkit/buttons/IconButton.h"

namespace glimmora {

/// The large, glowing button that stands for the pointer in snapshot mode.
class IconButtonCamera : public IconButton {
public:
    /// Lights the icon and presses the ring in, until the button has next faded out.
    void showCaptureAnim();
    void animateOut(double delay = 0) override;
    /// The ring follows the highlight colour too.
    void updateHighlightColour(Rgb colour) override;

protected:
    void init() override;
    void initParticleAnim() override;

private:
    void release();
};

} // namespace glimmora
