#pragma once

#include "capture/sharing/BoxedPanel.h"

namespace glimmora {

/// Shows a share link, to be copied or passed to the social network. Closing it sends NavigationEvent::TRY_AGAIN;
/// passing it on with no social network set sends SharingEvent::FAILED.
class UploadShareModule : public BoxedPanel {
public:
    explicit UploadShareModule(std::string link);

    void animateIn(double delay = 0);
    void animateOut(double delay = 0);

private:
    void layOut();
    void onFocus();
    void copy();
    void openSharePage();

    std::string link_;
    std::shared_ptr<TextField> field_;
};

} // namespace glimmora
