#include "capture/sharing/ShareModule.h"

#include "capture/common/Pointer.h"
#include "capture/saving/Desktop.h"
#include "capture/sharing/FailureToast.h"
#include "capture/sharing/PostToFacebook.h"
#include "capture/sharing/ShareButtons.h"
#include "capture/sharing/ShareUpload.h"
#include "capture/sharing/UploadShareModule.h"
#include "capture/social/FacebookController.h"
#include "runtime/core/FrameClock.h"
#include "toolkit/transitions/Confirmation.h"

namespace glimmora {

namespace {

constexpr double BACKDROP_ALPHA = 0.5;
/// From the stage's centre up to the foot of a failure's message, which so clears the bar and the link panel.
constexpr double FAILURE_RISE = 56;

constexpr double BAR_DELAY = 0.2, PROMPT_DELAY = 0.4, LINK_DELAY = 1;
/// A result shows no sooner than this after it was asked for, and the panel is then left at CONFIRM_TIME.
constexpr double SAVE_TOAST_DELAY = 0.2, POST_TOAST_DELAY = 0.4, CONFIRM_TIME = 3;

} // namespace

ShareModule::ShareModule()
    : backdrop_(add<Shape>()), share_(add<ShareButtons>()),
      saveConfirmation_(add<Confirmation>(Content::text("sharemodule/saveconfirmation"))),
      postConfirmation_(add<Confirmation>(Content::text("sharemodule/shareconfirmation"))),
      prompt_(add<PostToFacebook>()), failure_(add<FailureToast>())
{
    backdrop_->setAutoAlpha(0);
    takePointer(*this, false);
    share_->on(NavigationEvent::SAVE_TO_DESKTOP, this, &ShareModule::onSave);
    share_->on(NavigationEvent::UPLOAD_TO_FACEBOOK, this, &ShareModule::onPost);
    share_->on(NavigationEvent::UPLOAD_SHARE, this, &ShareModule::onShare);
    relay(*share_, NavigationEvent::TRY_AGAIN);
}

void ShareModule::animateIn(double delay)
{
    hasChoices_ = true;
    takePointer(*this, true);
    share_->animateIn(delay + BAR_DELAY);
    fadeBackdrop(1, delay);
}

void ShareModule::animateOut(double delay)
{
    beginChoice();
    takePointer(*this, false);
    share_->animateOut(delay + BAR_DELAY);
    fadeBackdrop(0, delay + BAR_DELAY);
}

void ShareModule::openShareLinks()
{
    hasChoices_ = false;
    takePointer(*this, true);
    onShare();
}

void ShareModule::updateHighlightColour(Rgb colour)
{
    share_->updateHighlightColour(colour);
}

void ShareModule::resize(double width, double height)
{
    size_ = {width, height};
    backdrop_->graphics().clear().fillRect({0, 0, width, height}, BLACK, BACKDROP_ALPHA);
    layOut();
}

// Saving.

void ShareModule::onSave()
{
    beginChoice();
    takePointer(*this, false);
    SaveTarget& dialog = Desktop::fr();
    dialog.on(Event::COMPLETE, this, &ShareModule::onSaved);
    dialog.on(Event::CANCEL, this, &ShareModule::resumeChoosing);
    dialog.on(SharingEvent::FAILED, this, [this](const SharingEvent& event) {
        showFailure(event);
        resumeChoosing();
    });
    emit(NavigationEvent::SAVE_TO_DESKTOP);
}

void ShareModule::onSaved()
{
    stopWaiting();
    share_->animateOut();
    confirmAndLeave(*saveConfirmation_, SAVE_TOAST_DELAY, CONFIRM_TIME - SAVE_TOAST_DELAY);
}

// Posting.

void ShareModule::onPost()
{
    beginChoice();
    if (!fb_ || !fb_->isAvailable())
        return failure_->show(Content::text(SharingEvent::NO_SERVICE));
    if (fb_->isLoggedIn()) {
        share_->animateOut();
        return post();
    }
    fb_->on(SharingEvent::FAILED, this, &ShareModule::showFailure);
    fb_->on(Event::INIT, this, &ShareModule::onLoginEnded);
    emit(NavigationEvent::UPLOAD_TO_FACEBOOK);
}

void ShareModule::onLoginEnded()
{
    resumeChoosing();
    if (!fb_->isLoggedIn())
        return;
    share_->animateOut();
    prompt_->animateIn(PROMPT_DELAY);
    prompt_->once(NavigationEvent::UPLOAD_TO_FACEBOOK, this, &ShareModule::onPromptClicked);
}

void ShareModule::onPromptClicked()
{
    prompt_->animateOut();
    post();
}

void ShareModule::post()
{
    takePointer(*this, false);
    const double earliest = frameClock().seconds() + POST_TOAST_DELAY;
    const auto delay = [earliest] { return std::max(0.0, earliest - frameClock().seconds()); };
    fb_->on(Event::COMPLETE, this, [this, delay] {
        stopWaiting();
        confirmAndLeave(*postConfirmation_, delay(), CONFIRM_TIME - POST_TOAST_DELAY);
    });
    fb_->on(SharingEvent::FAILED, this,
            [this, delay](const SharingEvent& event) { offerAgain(event.message, delay()); });
    emit(NavigationEvent::UPLOAD_TO_FACEBOOK);
}

// The share link.

void ShareModule::onShare()
{
    beginChoice();
    share_->animateOut();
    fadeBackdrop(1, 0);
    emit(NavigationEvent::UPLOAD_SHARE);
}

void ShareModule::showShareUpload()
{
    if (!ShareUpload::succeeded())
        return offerAgain(Content::text(SharingEvent::NOT_UPLOADED), LINK_DELAY);
    if (linkPanel_)
        linkPanel_->removeFromParent();
    linkPanel_ = add<UploadShareModule>(ShareUpload::url());
    layOut();
    linkPanel_->animateIn(LINK_DELAY);
    linkPanel_->on(SharingEvent::FAILED, this, &ShareModule::showFailure);
    linkPanel_->on(NavigationEvent::TRY_AGAIN, this, &ShareModule::onLinkClosed);
}

void ShareModule::onLinkClosed()
{
    linkPanel_->off(this);
    linkPanel_->animateOut();
    emit(NavigationEvent::TRY_AGAIN);
}

// What the choices share.

void ShareModule::beginChoice()
{
    stopWaiting();
    failure_->hide();
}

void ShareModule::stopWaiting()
{
    Desktop::fr().off(this);
    if (fb_)
        fb_->off(this);
}

void ShareModule::resumeChoosing()
{
    stopWaiting();
    takePointer(*this, true);
}

void ShareModule::offerAgain(const std::string& message, double delay)
{
    resumeChoosing();
    failure_->show(message, delay);
    if (hasChoices_)
        share_->animateIn(delay);
    else
        delayedCall(delay + CONFIRM_TIME, this, [this] { emit(NavigationEvent::TRY_AGAIN); });
}

void ShareModule::showFailure(const SharingEvent& event)
{
    failure_->show(event.message);
}

void ShareModule::confirmAndLeave(Confirmation& toast, double delay, double stay)
{
    toast.animateIn(delay);
    delayedCall(delay + stay, this, [this, &toast] {
        toast.animateOut();
        emit(NavigationEvent::TRY_AGAIN);
    });
}

void ShareModule::fadeBackdrop(double alpha, double delay)
{
    tween(*backdrop_, FADE).fadeTo(alpha).ease(quintOut).delay(delay);
}

void ShareModule::layOut()
{
    for (const auto& part : Children{share_, saveConfirmation_, postConfirmation_, prompt_, linkPanel_})
        if (part)
            centreIn(*part, size_.x, size_.y);
    failure_->setPosition(roundHalfUp(size_.x / 2), roundHalfUp(size_.y / 2 - FAILURE_RISE));
}

} // namespace glimmora
