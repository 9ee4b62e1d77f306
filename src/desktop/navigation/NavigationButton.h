#pragma once

#include "toolkit/buttons/ButtonBase.h"

namespace glimmora {

class PixelIcon;

/// One lifestyle's button, all in its colour: a crossed-out ring, or a glowing crosshair while hovered or selected.
class NavigationButton : public ButtonBase {
public:
    static constexpr double SIZE = 19;

    explicit NavigationButton(Rgb colour);

    int index = 0;

    bool selected() const { return selected_; }
    /// A selected button stays lit and takes no pointer input.
    void setSelected(bool selected);

    /// Each sends its ContentEvent at the end of the fade.
    void animateIn(double delay = 0);
    void animateOut(double delay = 0);

    /// The loading clip, which spins round the ring.
    void showPreloader(double delay = 0);
    void hidePreloader(double delay = 0);

protected:
    void onOver() override;
    void onOut() override;

private:
    void showOverState();
    void showOutState();

    Rgb colour_;
    bool selected_ = false;
    std::shared_ptr<Sprite> holder_;
    /// Takes the colour and the glow, whose tween would otherwise replace the holder's fade.
    std::shared_ptr<Sprite> parts_;
    std::shared_ptr<Sprite> crossOut_;
    std::shared_ptr<PixelIcon> crosshair_;
    std::shared_ptr<Sprite> preloader_;
};

} // namespace glimmora
