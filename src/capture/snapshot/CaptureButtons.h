#pragma once

#include "runtime/display/Sprite.h"

namespace glimmora {

class ButtonRow;
class TextIconButton;

/// The capture bar, shown with the user's own face. It sends NavigationEvent::ENABLE_SNAPSHOT_MODE and RESTART.
class CaptureButtons : public Sprite {
public:
    CaptureButtons();

    void animateIn(double delay = 0);
    void animateOut(double delay = 0);
    void updateHighlightColour(Rgb colour);

private:
    void onSnapshot();
    void onRestart();

    std::shared_ptr<ButtonRow> row_;
    std::shared_ptr<TextIconButton> snapshot_;
    std::shared_ptr<TextIconButton> restart_;
};

} // namespace glimmora
