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
        fullScreenONAnim_->updateColour(colour);
    }

protected:
    void init() override
    {
        particleAnim_ = container_->add<FullScreenOffAnimation>();
        fullScreenONAnim_ = container_->add<FullScreenOnAnimation>();
    }

    PixelIcon& onAnim() const override { return *fullScreenONAnim_; }

private:
    std::shared_ptr<PixelIcon> fullScreenONAnim_;
};

} // namespace glimmora
