#pragma once

#include "capture/sharing/BoxedPanel.h"

namespace glimmora {

/// The prompt after a login. Its one button sends NavigationEvent::UPLOAD_TO_FACEBOOK.
class PostToFacebook : public BoxedPanel {
public:
    PostToFacebook();

    void animateIn(double delay = 0);
    void animateOut(double delay = 0);

private:
    void onClick();
};

} // namespace glimmora
