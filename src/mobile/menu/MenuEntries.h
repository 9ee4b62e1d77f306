#pragma once

#include "runtime/tween/DelayedCall.h"
#include "toolkit/touch/NavigationBtn.h"

namespace glimmora {

/// One of the side menu's personal entries: a text of the content document. Faded out, it takes no taps.
class MenuEntry : public NavigationBtn {
public:
    /// A newer fade also calls off one that is still waiting.
    void animateIn(double delay = 0);
    void animateOut(double delay = 0);

protected:
    explicit MenuEntry(std::string_view contentPath);

private:
    PendingCall fade_;
};

struct SnapAPhotoBtn : MenuEntry {
    SnapAPhotoBtn() : MenuEntry("mobile/snap") {}
};

struct UploadAPhotoBtn : MenuEntry {
    UploadAPhotoBtn() : MenuEntry("mobile/upload") {}
};

/// It starts hidden.
struct DiscardPhoto : MenuEntry {
    DiscardPhoto() : MenuEntry("mobile/discard") { setAutoAlpha(0); }
};

struct SwitchPlayerBtn : MenuEntry {
    SwitchPlayerBtn() : MenuEntry("mobile/switchplayer") {}
};

} // namespace glimmora
