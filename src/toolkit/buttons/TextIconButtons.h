#pragma once

#include "toolkit/buttons/IconButtonFullScreen.h"
#include "toolkit/buttons/TextIconButton.h"

namespace glimmora {

/// The face tool's way back.
struct RestartButton : TextIconButton {
    RestartButton();
};

/// The face tool's way on; its icon follows its label.
struct ContinueButton : TextIconButton {
    ContinueButton();
};

struct SeeMoreModelsButton : TextIconButton {
    SeeMoreModelsButton();
};

/// Offers the way into full screen or out of it. It only shows the state; its host makes the change.
class FullScreenButton : public TextIconButton {
public:
    FullScreenButton();

    bool isFullScreen() const { return icon().isFullScreen(); }
    void setIsFullScreen(bool fullScreen);

protected:
    void init(bool iconFirst) override;

private:
    IconButtonFullScreen& icon() const { return static_cast<IconButtonFullScreen&>(*icon_); }
};

} // namespace glimmora
