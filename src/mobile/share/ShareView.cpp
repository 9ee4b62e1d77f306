// The share panel's parts, and its opening and closing. ShareViewWork.cpp has what follows a choice.

#include "mobile/share/ShareView.h"

#include "capture/social/FacebookMobileController.h"
#include "engine/assets/Assets.h"
#include "foundation/content/Content.h"
#include "mobile/common/PhoneLayout.h"
#include "mobile/share/ConfirmationMobile.h"
#include "mobile/share/FreezeScene.h"
#include "mobile/share/MobileTextIconButton.h"
#include "toolkit/touch/ButtonTimeOut.h"

namespace glimmora {

namespace {

constexpr double BACKDROP_ALPHA = 0.4;
constexpr double SIDE_MARGIN = 28, CHOICE_SPACING = 93, ABOVE_BOTTOM = 125;

std::string panelText(const std::string& name)
{
    return Content::text("mobile/shareview/" + name);
}

} // namespace

ShareView::ShareView() : backdrop_(add<Shape>()), choices_(add<Sprite>())
{
    backdrop_->setAutoAlpha(0);

    postToFaceBook_ = choices_->add<MobileTextIconButton>(Assets::get("_MobileShareFbIcon"), panelText("facebook"));
    postToFaceBook_->on(MouseEvent::CLICK, this, &ShareView::onPost);
    saveToPhoneBtn_ = choices_->add<MobileTextIconButton>(Assets::get("_MobileShareSaveIcon"), panelText("save"));
    saveToPhoneBtn_->setY(CHOICE_SPACING);
    saveToPhoneBtn_->on(MouseEvent::CLICK, this, &ShareView::onSave);

    savingAlert_ = add<ConfirmationMobile>(panelText("saving"));
    saveConfirmation_ = add<ConfirmationMobile>(panelText("saveconfirmation"));
    postedToFacebook_ = add<ConfirmationMobile>(panelText("shareconfirmation"));

    // beginWork lays the blocker over this button, and offerToClose adds the button again to bring
    // it back on top.
    closeButton_ = add<MobileIconButton>(Assets::get("_MobileFaceDetectDiscardIcon"));
    closeButton_->setPosition(CORNER_BUTTON.x, CORNER_BUTTON.y);
    closeButton_->on(MouseEvent::CLICK, this, &ShareView::onClose);

    // A mere shape would let a tap through to the buttons that are fading under it.
    blocker_ = make<Sprite>();
}

void ShareView::setFacebookReference(const std::shared_ptr<FacebookController>& controller)
{
    // Another kind of controller leaves fb_ null. Both animateIn and animateOut reach fb_ through
    // endWork, so this must be called before either.
    fb_ = std::dynamic_pointer_cast<FacebookMobileController>(controller);
}

// The order matters: the labels' scale decides the size of the choices, that decides their
// position, and a failure's text is fitted above it. With the choices at y 300 on a high stage,
// the text is centred in an area 414 high, thus at 207.
void ShareView::resize(int width, int height)
{
    width_ = width;
    height_ = height;
    const Rect area{0, 0, 1.0 * width, 1.0 * height};
    backdrop_->graphics().clear().fillRect(area, BLACK, BACKDROP_ALPHA);
    // This is redrawn even while the blocker is off the stage, since beginWork and confirm add it
    // without sizing it.
    blocker_->graphics().clear().hitRect(area);

    postToFaceBook_->setWidth(width - 2 * SIDE_MARGIN);
    // The save label takes over the scale found for the Facebook label, so both have the same size
    // of type.
    saveToPhoneBtn_->setScale(postToFaceBook_->textScale());
    choices_->setPosition(roundHalfUp((width - choices_->width()) / 2),
                          roundHalfUp(height - ABOVE_BOTTOM - choices_->height()));

    for (const auto& text : {savingAlert_, saveConfirmation_, postedToFacebook_})
        text->resize(width, height);
    // It is shown together with the choices, which on a low stage reach almost to the middle.
    if (failure_)
        failure_->resize(width, std::min(height, toInt(2 * (choices_->y() - CHOICE_SPACING))));
}

// This is also the way back from a cancelled save, a failure or an abandoned login. endWork
// therefore comes first, to drop the waiting calls, the listeners and the blocker.
void ShareView::animateIn(double, double delay)
{
    endWork();
    setVisible(true);
    mouseEnabled = mouseChildren = true;
    showChoices(true);
    fadeIn(*backdrop_, delay).overwrite(Overwrite::All);
}

void ShareView::animateOut(double, double delay)
{
    // Without this, a scheduled save or post could still start after the panel has closed.
    endWork();
    freezeScene(false);
    // A choice that is still fading must not start anything.
    mouseEnabled = mouseChildren = false;
    showChoices(false);
    fadeOut(*backdrop_, delay).overwrite(Overwrite::All);
}

// The close button follows the choices, so it is gone while work runs until offerToClose brings it
// back. An earlier failure's text fades in both cases, as it belongs to the previous attempt.
void ShareView::showChoices(bool shown)
{
    for (const auto& choice : {postToFaceBook_, saveToPhoneBtn_})
        shown ? choice->animateIn() : choice->animateOut();
    fadeCloseButton(shown);
    if (failure_)
        failure_->animateOut();
}

void ShareView::fadeCloseButton(bool shown)
{
    tween(*closeButton_, FADE_OUT_DURATION).fadeTo(shown ? 1 : 0).ease(linear);
}

void ShareView::onClose(MouseEvent& tap)
{
    tap.stopPropagation();
    // The close waits in next_, so an endWork in the meantime calls it off.
    next_.schedule(ButtonTimeOut::DELAY, this, [this] { animateOut(); });
}

} // namespace glimmora
