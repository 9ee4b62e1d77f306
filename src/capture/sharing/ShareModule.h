#pragma once

#include "runtime/display/Sprite.h"

namespace glimmora {

class Confirmation;
class FacebookController;
class FailureToast;
class PostToFacebook;
class ShareButtons;
class SharingEvent;
class UploadShareModule;

/// The desktop's share panel. It passes each choice on, as NavigationEvent::SAVE_TO_DESKTOP, UPLOAD_TO_FACEBOOK or
/// UPLOAD_SHARE, and shows what came of it; a failure gives the choices back. Every way out sends TRY_AGAIN, which
/// the host answers with `animateOut`.
class ShareModule : public Sprite {
public:
    ShareModule();

    void setFacebookReference(std::shared_ptr<FacebookController> controller) { fb_ = std::move(controller); }

    void animateIn(double delay = 0);
    void animateOut(double delay = 0);
    /// Opens the panel straight into an upload, without the bar.
    void openShareLinks();
    /// To be called when the upload has ended, however it has.
    void showShareUpload();

    void updateHighlightColour(Rgb colour);
    void resize(double width, double height);

private:
    void onSave();
    void onSaved();
    void onPost();
    void onLoginEnded();
    void onPromptClicked();
    void post();
    void onShare();
    void onLinkClosed();

    /// Stops listening for whatever the last choice was waiting for, and takes its message away.
    void beginChoice();
    void stopWaiting();
    void resumeChoosing();
    /// Says what went wrong after the delay, and brings the bar back.
    void offerAgain(const std::string& message, double delay);
    void showFailure(const SharingEvent& event);
    void confirmAndLeave(Confirmation& toast, double delay, double stay);
    void fadeBackdrop(double alpha, double delay);
    void layOut();

    std::shared_ptr<Shape> backdrop_;
    std::shared_ptr<ShareButtons> share_;
    std::shared_ptr<Confirmation> saveConfirmation_;
    std::shared_ptr<Confirmation> postConfirmation_;
    std::shared_ptr<PostToFacebook> prompt_;
    std::shared_ptr<FailureToast> failure_;
    std::shared_ptr<UploadShareModule> linkPanel_; ///< none until an upload has succeeded
    std::shared_ptr<FacebookController> fb_;
    Point size_;
    /// False when the panel was opened without a snapshot, so that there is nothing else to choose.
    bool hasChoices_ = true;
};

} // namespace glimmora
