/*
 * Shows a row of two buttons and turns their clicks into navigation events. The constructor builds
 * the row with the pointer off, so the buttons take clicks only between animateIn and animateOut.
 * Each handler tracks its click and then sends its event, and does nothing else to change the
 * mode.
 */
#include "capture/snapshot/CaptureButtons.h"

#include "capture/common/ButtonRow.h"
#include "capture/common/Pointer.h"
#include "foundation/config/GlobalSettings.h"
#include "foundation/events/NavigationEvent.h"
#include "foundation/tracking/TrackingController.h"

namespace glimmora {

CaptureButtons::CaptureButtons() : row_(add<ButtonRow>(LabelStyle{.weight = Weight::Book}, ButtonRow::Order::FromRight))
{
    // Chrome on a Macintosh takes no snapshot, and goes straight to the share link.
    snapshot_ = row_->addButton<IconButtonRightArrow>(globalSettings().isMacChrome() ? "sharemodule/shareupload"
                                                                                     : "takeasnapshot");
    restart_ = row_->addButton<IconButtonRestart>("restart");
    snapshot_->on(MouseEvent::CLICK, this, &CaptureButtons::onSnapshot);
    restart_->on(MouseEvent::CLICK, this, &CaptureButtons::onRestart);
    takePointer(*this, false);
}

void CaptureButtons::animateIn(double delay)
{
    takePointer(*this, true);
    row_->animateIn(delay);
}

void CaptureButtons::animateOut(double delay)
{
    takePointer(*this, false);
    row_->animateOut(delay);
}

void CaptureButtons::updateHighlightColour(Rgb colour)
{
    snapshot_->updateHighlightColour(colour);
    restart_->updateHighlightColour(colour);
}

void CaptureButtons::onSnapshot()
{
    // In Chrome on a Macintosh the click is not counted as a snapshot, since none will be taken.
    // The event is the same either way, so a listener cannot tell the two cases apart by it.
    if (!globalSettings().isMacChrome())
        TrackingController::trackWeb(TrackingActions::TAKE_A_SNAPSHOT);
    emit(NavigationEvent::ENABLE_SNAPSHOT_MODE);
}

void CaptureButtons::onRestart()
{
    TrackingController::trackWeb(TrackingActions::RESTART);
    emit(NavigationEvent::RESTART);
}

} // namespace glimmora
