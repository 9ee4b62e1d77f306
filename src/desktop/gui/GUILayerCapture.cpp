// The screen layer's way from the capture menu through snapshot mode and the share panel, and back.

#include "capture/sharing/ShareModule.h"
#include "capture/snapshot/CaptureButtons.h"
#include "capture/snapshot/CaptureModule.h"
#include "desktop/gui/CaptureMenus.h"
#include "desktop/gui/GUILayer.h"
#include "desktop/sliders/SliderModule.h"
#include "foundation/config/GlobalSettings.h"

namespace glimmora {

namespace {

constexpr double SNAPSHOT_HINT_DELAY = 0.8, SHARE_PANEL_DELAY = 0.8, SONGS_AFTER_SHARING = 2, RESTART_DELAY = 0.3;

} // namespace

// The listener sits on the container, so the handler has to tell the choices apart by the event's
// target, as `GUI::onGlimmora` does by name.
void GUILayer::listenToVisualize(Callback<const MouseEvent&> handler)
{
    if (visuContainer_)
        visuContainer_->on(MouseEvent::CLICK, this, std::move(handler));
}

void GUILayer::removeCamera()
{
    if (visuContainer_)
        visuContainer_->removeCamera();
}

// With the flag down, a change of lifestyle cannot bring the menu back over the face tool.
// `animateIn` raises it again.
void GUILayer::onGlimmoraHideStuff()
{
    isScreenIn_ = false;
    hideGlimmoraUI();
    hideNavigation();
    hideSliderModule();
}

void GUILayer::showCaptureButtons(double delay)
{
    if (captureButtons_)
        captureButtons_->animateIn(delay);
}

void GUILayer::hideCaptureButtons(double delay)
{
    if (captureButtons_)
        captureButtons_->animateOut(delay);
}

void GUILayer::onRestartApp(const NavigationEvent& event)
{
    hideCaptureButtons();
    hideSliderModule();
    // A pointer that reached the panel meanwhile would open its sliders, and they would stay on the next screen.
    if (sliderModule_)
        sliderModule_->slideControlMode = false;
    // Waits 0.3 seconds so that the widgets can start leaving before anyone acts on the restart.
    // The event is captured by copy, since the reference would no longer be valid by then.
    delayedCall(RESTART_DELAY, this, [this, event] { dispatchEvent(event); });
}

// `isCustomFaceMode_` stays as it is. Only the panel's own flag is dropped, and
// `onShareCancelHandler` sets it again.
void GUILayer::onEnableCaptureMode()
{
    hideCaptureButtons();
    // Out of this mode, the panel takes its sign away with it.
    if (sliderModule_)
        sliderModule_->slideControlMode = false;
    hideTrackListing();
    hideSliderModule();
    hideSeeMore();
    // Here the snapshot step is skipped and the share links open directly. `GUI::onUploadShare`
    // tests the same setting and then sends no snapshot.
    if (share_ && globalSettings().isMacChrome())
        share_->openShareLinks();
    else if (captureModule_)
        captureModule_->animateIn(SNAPSHOT_HINT_DELAY);
}

// The event goes out while snapshot mode is still up, and the share panel follows 0.8 seconds
// later.
void GUILayer::onTakeASnapShot(const NavigationEvent& event)
{
    dispatchEvent(event);
    if (captureModule_)
        captureModule_->animateOut();
    showShareButtons(SHARE_PANEL_DELAY);
}

void GUILayer::setFacebookReference(std::shared_ptr<FacebookController> controller)
{
    if (share_)
        share_->setFacebookReference(std::move(controller));
}

void GUILayer::showShareButtons(double delay)
{
    if (share_)
        share_->animateIn(delay);
}

void GUILayer::hideShareButtons(double delay)
{
    if (share_)
        share_->animateOut(delay);
}

void GUILayer::showShareUpload()
{
    if (share_)
        share_->showShareUpload();
}

// Undoes `onEnableCaptureMode`. The song list can return because `isScreenIn_` is not touched on
// the way into snapshot mode or the share panel.
void GUILayer::onShareCancelHandler(const NavigationEvent& event)
{
    dispatchEvent(event);
    hideShareButtons();
    showCaptureButtons();
    showSeeMore();
    showTrackListing(SONGS_AFTER_SHARING);
    if (sliderModule_) {
        // Set before the panel comes in, so that it enters in the mode it had before the snapshot.
        sliderModule_->slideControlMode = true;
        sliderModule_->animateIn();
    }
}

} // namespace glimmora
