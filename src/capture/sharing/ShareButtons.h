#pragma once

#include "capture/sharing/BoxedPanel.h"
#include "foundation/events/NavigationEvent.h"

namespace glimmora {

/// The share bar. Its choices send NavigationEvent::SAVE_TO_DESKTOP, UPLOAD_SHARE, UPLOAD_TO_FACEBOOK and TRY_AGAIN.
class ShareButtons : public BoxedPanel {
public:
    ShareButtons();

    void animateIn(double delay = 0);
    void animateOut(double delay = 0);
    /// Reaches the first and the last choice only.
    void updateHighlightColour(Rgb colour);

private:
    template <class Icon>
    std::shared_ptr<TextIconButton> addChoice(std::string_view textPath, NavigationEvent::Type event,
                                              const char* pageView = nullptr);

    std::shared_ptr<TextIconButton> save_;
    std::shared_ptr<TextIconButton> cancel_;
};

} // namespace glimmora
