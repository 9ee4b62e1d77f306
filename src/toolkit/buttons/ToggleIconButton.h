#pragma once

#include "toolkit/buttons/IconButton.h"

namespace glimmora {

/// An icon button with two icons: `particleAnim_` while it is off, and `onAnim()` while it is on.
class ToggleIconButton : public IconButton {
public:
    void animateIn(double delay = 0) override;
    /// The present icon stays assembled, and fades out with the rest.
    void animateOut(double delay = 0) override;
    void showOverState() override;
    void showOutState() override;
    void destroy() override;

protected:
    bool isOn() const { return isOn_; }
    /// Cross-fades the icons if the button is shown. It may be called in every frame.
    void setIsOn(bool on);
    virtual PixelIcon& onAnim() const = 0;

private:
    PixelIcon& iconFor(bool on) const { return on ? onAnim() : *particleAnim_; }

    bool isOn_ = false;
    bool isAnimatedIn_ = false;
    std::optional<bool> switchedTo_; ///< where the last cross-fade since animateIn led
};

} // namespace glimmora
