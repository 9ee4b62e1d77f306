// The share panel from a tap on one of its choices to the confirmation, or back to the choices.

#include "capture/common/SharingEvent.h"
#include "capture/saving/DesktopMobile.h"
#include "capture/social/FacebookMobileController.h"
#include "engine/assets/Assets.h"
#include "foundation/tracking/TrackingController.h"
#include "mobile/share/ConfirmationMobile.h"
#include "mobile/share/ShareView.h"
#include "toolkit/touch/MobileIconButton.h"

namespace glimmora {

namespace {

// From the tap.
constexpr double SAVING_DELAY = 0.5, REQUEST_DELAY = 1;
/// From the tap, or from the end of a login.
constexpr double EARLIEST_POSTED = 3;
// From the result.
constexpr double CONFIRMATION_STAYS = 1, FAILURE_STAYS = 3;
/// How long the user can be made to wait for a result with no way out.
constexpr double PATIENCE = 10;

} // namespace

void ShareView::beginWork(MouseEvent& tap)
{
    tap.stopPropagation();
    addChild(blocker_);
    showChoices(false);
    savingAlert_->animateIn(SAVING_DELAY);
}

void ShareView::onSave(MouseEvent& tap)
{
    beginWork(tap);
    next_.schedule(REQUEST_DELAY, this, &ShareView::save);
}

void ShareView::save()
{
    SaveTarget& roll = DesktopMobile::roll();
    roll.on(Event::COMPLETE, this, [this] { confirm(*saveConfirmation_); });
    roll.on(Event::CANCEL, this, [this] { animateIn(); });
    roll.on(SharingEvent::FAILED, this, &ShareView::onFailed);
    patience_.schedule(PATIENCE, this, &ShareView::offerToClose);
    emit(NavigationEvent::SAVE_TO_DESKTOP);
    TrackingController::trackMobile(TrackingActions::SAVE_TO_CAMERA_ROLL);
}

void ShareView::onPost(MouseEvent& tap)
{
    beginWork(tap);
    if (fb_->isLoggedIn())
        awaitPost();
    else if (fb_->isAvailable())
        showLoginCancel();
    next_.schedule(REQUEST_DELAY, this, &ShareView::post);
}

void ShareView::post()
{
    // Only now, so that the end of an earlier post that the user gave up on is not taken for this one's.
    fb_->on(Event::INIT, this, &ShareView::onLoginEnded);
    fb_->on(SharingEvent::FAILED, this, &ShareView::onFailed);
    fb_->on(Event::COMPLETE, this, [this] {
        posted_ = true;
        if (!earliestConfirmation_.waiting())
            confirm(*postedToFacebook_, TrackingActions::UPLOAD_TO_FACEBOOK);
    });
    emit(NavigationEvent::UPLOAD_TO_FACEBOOK);
}

void ShareView::awaitPost()
{
    posted_ = false;
    patience_.schedule(PATIENCE, this, &ShareView::offerToClose);
    earliestConfirmation_.schedule(EARLIEST_POSTED, this, [this] {
        if (posted_)
            confirm(*postedToFacebook_, TrackingActions::UPLOAD_TO_FACEBOOK);
    });
}

void ShareView::offerToClose()
{
    addChild(closeButton_);
    fadeCloseButton(true);
}

void ShareView::showLoginCancel()
{
    closeFB_ = add<MobileIconButton>(Assets::get("_MobileFaceDetectDiscardIcon"));
    closeFB_->setPosition(closeButton_->x(), closeButton_->y());
    closeFB_->on(MouseEvent::CLICK, this, &ShareView::onLoginCancelled);
    closeFB_->animateIn();
}

void ShareView::removeLoginCancel()
{
    if (closeFB_)
        std::exchange(closeFB_, nullptr)->removeFromParent();
}

void ShareView::onLoginCancelled()
{
    fb_->close();
    emit(LOGIN_CANCELLED);
    animateIn(DURATION, DURATION);
}

/// A login that has failed has said so first, and is no longer listened to.
void ShareView::onLoginEnded()
{
    removeLoginCancel();
    awaitPost();
}

void ShareView::confirm(ConfirmationMobile& confirmation, const char* pageView)
{
    endWork();
    addChild(blocker_);
    fadeCloseButton(false);
    confirmation.animateIn(FADE);
    next_.schedule(CONFIRMATION_STAYS, this, [this, &confirmation, pageView] {
        confirmation.once(ContentEvent::ANIMATED_OUT, this, [this] { animateOut(); });
        confirmation.animateOut();
        if (pageView)
            TrackingController::trackMobile(pageView);
    });
}

void ShareView::onFailed(const SharingEvent& failure)
{
    animateIn();
    if (failure_)
        failure_->removeFromParent();
    failure_ = add<ConfirmationMobile>(failure.message);
    resize(width_, height_);
    failure_->animateIn(FADE);
    next_.schedule(FAILURE_STAYS, this, [this] { failure_->animateOut(); });
}

void ShareView::endWork()
{
    for (PendingCall* call : {&next_, &earliestConfirmation_, &patience_})
        call->cancel();
    DesktopMobile::roll().off(this);
    fb_->off(this);
    removeLoginCancel();
    blocker_->removeFromParent();
    savingAlert_->animateOut();
}

} // namespace glimmora
