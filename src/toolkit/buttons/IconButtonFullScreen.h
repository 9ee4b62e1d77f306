#pragma once

#include "toolkit/buttons/ToggleIconButton.h"
#include "toolkit/pixels/PixelIcons.h"

namespace glimmora {

/// The two icons of the full-screen button. Having no ring, it reports a size of 0.
class IconButtonFullScreen : public ToggleIconButton {
public:
    bool isFullScreen() const { return isOn(); }
    void setIsFullScreen(bool fullScreen) { setIsOn(fullScreen); }

    void updateHighlightColour(Rgb colour) override
    {
        ToggleIconButton::updateHighlightColour(colour);
        onAnim_->updateColour(colour);
    }

protected:
    void init() override
    {
        particleAnim_ = container_->add<FullScreenOffAnimation>();
        onAnim_ = container_->add<FullScreenOnAnimation>();
    }
};

} // namespace glimmora
