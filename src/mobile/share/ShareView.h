#pragma once

#include "foundation/events/NavigationEvent.h"
#include "foundation/view/ContentBase.h"
#include "runtime/display/InputEvents.h"
#include "runtime/tween/DelayedCall.h"

namespace glimmora {

class ConfirmationMobile;
class FacebookController;
class FacebookMobileController;
class MobileIconButton;
class MobileTextIconButton;
class SharingEvent;

/// The phone's share panel. It asks for a save or a post with SAVE_TO_DESKTOP or UPLOAD_TO_FACEBOOK, and hears from the
/// photo library or the controller what came of it. Success is confirmed and closes the panel; anything else brings
/// the choices back.
class ShareView : public ContentBase {
public:
    /// The user has called off a post that was waiting for a login.
    static constexpr Event::Type LOGIN_CANCELLED{"LOGIN_CANCELLED"};

    ShareView();

    /// It must be the phone's kind of controller.
    void setFacebookReference(const std::shared_ptr<FacebookController>& controller);
    void resize(int width, int height) override;
    /// Shows the choices. The delay is the backdrop's alone.
    void animateIn(double duration = DURATION, double delay = 0) override;
    /// Hides every part, and lets the effects and the camera run again.
    void animateOut(double duration = DURATION, double delay = 0) override;

private:
    static constexpr double FADE_OUT_DURATION = 0.5;

    void showChoices(bool shown);
    void fadeCloseButton(bool shown);
    void onClose(MouseEvent& tap);

    // What follows a choice, in ShareViewWork.cpp.
    void onSave(MouseEvent& tap);
    void onPost(MouseEvent& tap);
    void beginWork(MouseEvent& tap);
    void save();
    void post();
    void offerToClose();
    void showLoginCancel();
    void removeLoginCancel();
    void onLoginCancelled();
    void onLoginEnded();
    void awaitPost();
    void confirm(ConfirmationMobile& confirmation, const char* pageView = nullptr);
    void onFailed(const SharingEvent& failure);
    /// Calls off whatever is waiting, and hears no more of a save, a login or a post.
    void endWork();

    std::shared_ptr<Shape> backdrop_;
    std::shared_ptr<Sprite> choices_;
    std::shared_ptr<MobileTextIconButton> postToFaceBook_;
    std::shared_ptr<MobileTextIconButton> saveToPhoneBtn_;
    std::shared_ptr<ConfirmationMobile> savingAlert_;
    std::shared_ptr<ConfirmationMobile> saveConfirmation_;
    std::shared_ptr<ConfirmationMobile> postedToFacebook_;
    std::shared_ptr<ConfirmationMobile> failure_; ///< the latest, if there has been one
    std::shared_ptr<MobileIconButton> closeButton_;
    std::shared_ptr<MobileIconButton> closeFB_; ///< only during a login
    std::shared_ptr<Sprite> blocker_;
    std::shared_ptr<FacebookMobileController> fb_;

    PendingCall next_;
    PendingCall earliestConfirmation_;
    PendingCall patience_;
    bool posted_ = false;
    int width_ = 0;
    int height_ = 0;
};

} // namespace glimmora
