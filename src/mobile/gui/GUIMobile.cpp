/*
 * Opens one capture screen at a time over the phone's layer, hides the overlay some time after a
 * click, and saves or posts snapshots. A request arrives in onGlimmora, and openCapture pauses the
 * music and keeps the screen in capture_. READY and CANCEL both lead to closeCapture, which undoes
 * what openCapture did. A post without a login waits for the controller's answer, and endLoginWait
 * ends that wait.
 */
#include "mobile/gui/GUIMobile.h"

#include "audio/MusicPlayer.h"
#include "capture/common/SharingEvent.h"
#include "capture/saving/DesktopMobile.h"
#include "capture/social/FacebookMobileController.h"
#include "capture/views/FaceCaptureView.h"
#include "capture/views/GlimmoraImageCaptureUI.h"
#include "engine/assets/GenericPreloader.h"
#include "mobile/gui/GUILayerMobile.h"
#include "mobile/share/ShareView.h"
#include "runtime/display/Stage.h"

namespace glimmora {

namespace {

constexpr double AUTO_HIDE_DELAY = 7;

} // namespace

GUIMobile::GUIMobile() : GUI(classOf<GUILayerMobile>) {}

GUILayerMobile& GUIMobile::layer() const
{
    // The constructor names GUILayerMobile as the layer's class, which is what this unchecked cast
    // relies on.
    return static_cast<GUILayerMobile&>(*guiLayer_);
}

FacebookMobileController& GUIMobile::controller() const
{
    return static_cast<FacebookMobileController&>(*fb_);
}

void GUIMobile::setupExternal()
{
    fb_ = make<FacebookMobileController>(stage());
}

void GUIMobile::init()
{
    GUI::init();
    layer().on(ShareView::LOGIN_CANCELLED, this, &GUIMobile::endLoginWait);
    // Above the capture screen.
    addChild(layer().preloaderAnim);
}

void GUIMobile::resize(double width, double height)
{
    GUI::resize(width, height);
    if (capture_)
        capture_->resize(toInt(width), toInt(height));
    controller().resize(width, height);
}

void GUIMobile::onSectionChange(const NavigationEvent& event)
{
    GUI::onSectionChange(event);
    stage()->on(MouseEvent::CLICK, this, &GUIMobile::onStageClick);
}

void GUIMobile::onStageClick()
{
    // A click on the hidden overlay brings it back without starting a countdown. A click while it
    // is shown starts the delay afresh, so steady tapping keeps it on screen.
    if (layer().hidden())
        layer().show();
    else
        autoHide_.schedule(AUTO_HIDE_DELAY, &layer(), &GUILayerMobile::hide);
}

void GUIMobile::onGlimmora(const Event& event)
{
    const std::string& source = dynamic_cast<const NavigationEvent&>(event).selection();
    if (capture_)
        return;
    if (source == GlimmoraImageCaptureUI::UPLOAD_IMAGE) {
        openCapture(FaceCaptureView::UPLOAD);
    } else if (source == GlimmoraImageCaptureUI::WEBCAM) {
        showSitePreloader();
        openCapture(FaceCaptureView::CAMERA);
    }
}

void GUIMobile::openCapture(std::string_view kind)
{
    capture_ = captureUIContainer_->add<FaceCaptureView>(kind);
    capture_->on(CustomVoxelEvent::READY, this, &GUIMobile::faceReady);
    capture_->on(Event::CANCEL, this, &GUIMobile::faceCanceled);
    capture_->once(Event::INIT, this, [this] { hideSitePreloader(); });
    pauseMusic();
    capture_->resize(toInt(LAST.x), toInt(LAST.y));
}

void GUIMobile::faceReady(const CustomVoxelEvent&)
{
    closeCapture();
    layer().showAfterCustomizing();
}

void GUIMobile::faceCanceled()
{
    closeCapture();
}

void GUIMobile::closeCapture()
{
    // The listeners go first, so that nothing the screen sends while it is dismissed comes back
    // here.
    capture_->off(this);
    captureUIContainer_->dismiss(std::exchange(capture_, nullptr));
    // A camera screen closed before its INIT would otherwise leave the preloader showing.
    hideSitePreloader();
    layer().showTrackListing();
    MusicPlayer::singleton->resume();
}

void GUIMobile::onSaveToDesktop()
{
    DesktopMobile::save(getSnapshot());
}

void GUIMobile::onUploadToFacebook()
{
    if (fb_->isLoggedIn())
        return fb_->upload(getSnapshot());

    // A login that fails says so before its INIT, and so ends the wait.
    fb_->on(SharingEvent::FAILED, this, &GUIMobile::endLoginWait);
    fb_->on(Event::INIT, this, &GUIMobile::onLoggedIn);
    fb_->login();
}

void GUIMobile::onLoggedIn()
{
    endLoginWait();
    // INIT alone does not prove a login, so the state is asked again before the upload.
    if (fb_->isLoggedIn())
        fb_->upload(getSnapshot());
}

void GUIMobile::endLoginWait()
{
    fb_->off(this);
}

} // namespace glimmora
