/*
 * Shows a title and an arrow, with a row of choices below that opens on roll-over and closes on
 * roll-out. The constructor builds all of it but leaves it without pointer input until
 * animateIn(), which also opens the row and starts a timer to close it. isAnimatedIn_ makes a
 * repeated animateIn() or animateOut() do nothing. A click on a choice is tracked first and then
 * sent on as VISUALIZE with that choice's selection.
 */
#include "capture/views/GlimmoraImageCaptureUI.h"

#include "capture/camera/Camera.h"
#include "capture/common/Pointer.h"
#include "foundation/content/Content.h"
#include "foundation/events/NavigationEvent.h"
#include "foundation/tracking/TrackingController.h"
#include "runtime/display/InputEvents.h"
#include "toolkit/common/InterfaceSound.h"
#include "toolkit/common/Label.h"
#include "toolkit/common/Look.h"

namespace glimmora {
namespace {

constexpr double RESTING_ALPHA = 0.85, OPENING_VOLUME = 0.8;
constexpr double ARROW_DELAY = 0.2, PREVIEW_DELAY = 0.4;
constexpr double TITLE_GAP = 10, ROW_GAP = 14, SLASH_GAP = 8;
constexpr LabelStyle CHOICE{.size = 12, .weight = Weight::Book};

} // namespace

GlimmoraImageCaptureUI::GlimmoraImageCaptureUI(const Symbol& title)
    : title_(add<NavigationTitle>(title.create())), arrow_(add<IconButtonDownArrow>())
{
    title_->setAlpha(RESTING_ALPHA);
    title_->setPosition(arrow_->width() + TITLE_GAP, roundHalfUp((arrow_->height() - title_->height()) / 2));

    // Measured before the row exists, so that the hit box covers the title and arrow alone and the
    // row can be centred under them.
    const Rect heading = localBounds();
    const auto hitBox = add<Sprite>();
    hitBox->graphics().hitRect(heading);
    hitBox->buttonMode = true;

    buildRow(heading);
    // Measured again with the row in place. The area now includes the gap under the heading, which
    // the pointer can cross without a ROLL_OUT closing the row.
    graphics().hitRect(localBounds());
    takePointer(*this, false);
    on(MouseEvent::ROLL_OVER, this, &GlimmoraImageCaptureUI::onOver);
    on(MouseEvent::ROLL_OUT, this, &GlimmoraImageCaptureUI::onOut);
}

void GlimmoraImageCaptureUI::animateIn(double delay)
{
    if (std::exchange(isAnimatedIn_, true))
        return;
    // A page that has only just started cannot yet tell that there is no camera.
    if (cameraChoice_ && !Camera::getCamera()) {
        // The old width is needed to keep the row centred: if it shrinks from 120 to 60, it moves
        // right by 30.
        const double width = row_->width();
        removeCamera();
        row_->setX(row_->x() + roundHalfUp((width - row_->width()) / 2));
    }
    takePointer(*this, true);
    title_->animateIn(delay);
    arrow_->animateIn(delay + ARROW_DELAY);
    open(delay + PREVIEW_DELAY);
    // The time runs from this call and not from the row's opening. With a delay of 1 the row opens
    // at 1.4 seconds and closes at 5, so it is open for 3.6.
    autoHide_.schedule(AUTO_HIDE_DELAY, this, &GlimmoraImageCaptureUI::autoHide);
}

void GlimmoraImageCaptureUI::animateOut(double delay)
{
    if (!std::exchange(isAnimatedIn_, false))
        return;
    // Otherwise autoHide() could still run onOut() and give a title that has left its resting look
    // again.
    autoHide_.cancel();
    takePointer(*this, false);
    row_->animateOut();
    arrow_->animateOut(delay + ARROW_DELAY);
    title_->animateOut(delay);
}

void GlimmoraImageCaptureUI::removeCamera()
{
    // Emptying the pointer makes a second call harmless and lets animateIn() skip its own check
    // for a camera.
    if (cameraChoice_)
        std::exchange(cameraChoice_, nullptr)->removeFromParent();
}

void GlimmoraImageCaptureUI::buildRow(const Rect& heading)
{
    const auto choices = make<Sprite>();
    const auto photo = addChoice(*choices, "upload", TrackingActions::UPLOAD_PHOTO, UPLOAD_IMAGE);
    // The row is built once, so a menu made without a camera never gains the webcam choice later.
    if (Camera::getCamera()) {
        // The slash and the choice share one sprite, so that removeCamera() takes both away
        // together.
        cameraChoice_ = choices->add<Sprite>();
        cameraChoice_->setX(roundHalfUp(photo->width() + SLASH_GAP));
        const auto slash = cameraChoice_->addChild(makeLabel("/", CHOICE));
        slash->setY(roundHalfUp((photo->height() - slash->height()) / 2));
        addChoice(*cameraChoice_, "webcam", TrackingActions::USE_WEBCAM, WEBCAM)
            ->setX(roundHalfUp(slash->width() + SLASH_GAP));
    }
    row_ = add<DisplacementGlitchEffect>(choices);
    row_->setPosition(roundHalfUp(heading.centre().x - row_->width() / 2), heading.bottom() + ROW_GAP);
}

/// `name` is both the choice's own and the path of its text.
std::shared_ptr<SimpleRadioButton> GlimmoraImageCaptureUI::addChoice(Sprite& row, const std::string& name,
                                                                     std::string action, std::string_view selection)
{
    auto choice = row.add<SimpleRadioButton>(makeLabel(Content::text(name), CHOICE));
    choice->name = name;
    choice->animateIn();
    // The listener owns its copy of the action but holds the selection as a mere view, so callers
    // must pass text that outlives the menu, as the two constants do.
    choice->on(MouseEvent::CLICK, this, [this, action = std::move(action), selection] {
        TrackingController::trackWeb(action);
        emit(NavigationEvent::VISUALIZE, selection);
    });
    return choice;
}

void GlimmoraImageCaptureUI::onOver()
{
    isOver_ = true;
    open(0);
    playSound("visualize_2.aif", OPENING_VOLUME);
}

void GlimmoraImageCaptureUI::onOut()
{
    isOver_ = false;
    row_->animateOut();
    arrow_->showOutState();
    restyle(*title_).alpha(RESTING_ALPHA).glow({});
}

void GlimmoraImageCaptureUI::open(double delay)
{
    row_->animateIn(delay);
    arrow_->showOverState();
    restyle(*title_).alpha(1).glow(SOFT_GLOW).delay(delay);
}

void GlimmoraImageCaptureUI::autoHide()
{
    // With the pointer over the menu the row stays open, and the next ROLL_OUT closes it instead.
    if (!isOver_)
        onOut();
}

} // namespace glimmora
