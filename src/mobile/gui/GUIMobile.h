#pragma once

#include "desktop/gui/GUI.h"
#include "runtime/tween/DelayedCall.h"

namespace glimmora {

class FaceCaptureView;
class FacebookMobileController;
class GUILayerMobile;

/// The phone's GUI. It hosts the capture screen, hides the overlay when the user leaves it alone, and saves and posts
/// snapshots. It has no host page and no song lists.
class GUIMobile : public GUI {
public:
    GUIMobile();

    void loadSongDatas(const SongList*) override {}

protected:
    void setupExternal() override;
    void init() override;
    void resize(double width, double height) override;
    void onSectionChange(const NavigationEvent& event) override;

    void onGlimmora(const Event& event) override;
    void faceReady(const CustomVoxelEvent& event) override;
    void faceCanceled() override;

    void onSaveToDesktop() override;
    void onUploadToFacebook() override;

private:
    GUILayerMobile& layer() const;
    FacebookMobileController& controller() const;

    void onStageClick();
    void openCapture(std::string_view kind);
    void closeCapture();
    void onLoggedIn();
    void endLoginWait();

    std::shared_ptr<FaceCaptureView> capture_; ///< while one is open
    PendingCall autoHide_;
};

} // namespace glimmora
