/*
 * Takes the user from a picture source to a finished pair of face textures. The source is made
 * when the view reaches the stage, and its picture comes in through pictureArrived(): a camera
 * shot waits for RETAKE or USE, while an uploaded photo goes straight to use(). There the source
 * gives way to a template, on which the eyes are marked until GO calls configured(). The step
 * methods only change which controls show and whether a tap on the stage takes a shot. Both
 * outcomes pass through end() before their event is sent.
 */
#include "capture/views/FaceCaptureView.h"

#include "capture/alignment/FaceTextures.h"
#include "capture/sources/FaceCameraMobile.h"
#include "capture/sources/FaceUploadMobile.h"
#include "engine/assets/Assets.h"
#include "engine/shell/CustomVoxelEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/DelayedCall.h"
#include "toolkit/touch/MobileIconButton.h"

namespace glimmora {
namespace {

constexpr std::string_view DISCARD_ICON = "_MobileFaceDetectDiscardIcon", USE_ICON = "_MobileFaceDetectUseIcon";
constexpr CaptureRow::Entry RETAKE{DISCARD_ICON, "mobile/capture/discard"}, USE{USE_ICON, "mobile/capture/ok"},
    TAP_YOUR_EYES{{}, "mobile/capture/tap"}, GO{USE_ICON, "mobile/capture/go"};

constexpr double CLOSE_MARGIN = 20;
/// Ahead of the stage's other listeners.
constexpr int SNAP_PRIORITY = 100;

// Kept outside the view, so it outlives any one of them. use() lays out again from this size
// without being given one.
Point lastViewSize;
const ResetAfterRun resetSize{[] { lastViewSize = {}; }};

} // namespace

FaceCaptureView::FaceCaptureView(std::string_view type)
    : type_(type), toolbar_(addChild(Assets::get("_MobileFaceDetectToolbar").create())),
      cameraIcon_(add<MobileIconButton>(Assets::get("_MobileFaceDetectCameraIcon"))),
      shotRow_(add<CaptureRow>(RETAKE, USE)), eyesRow_(add<CaptureRow>(TAP_YOUR_EYES, GO)),
      close_(add<MobileIconButton>(Assets::get(DISCARD_ICON)))
{
    close_->setAutoAlpha(1);
    close_->setPosition(CLOSE_MARGIN, CLOSE_MARGIN);
    // Grown by the same margin that sets the button in from the edges, so a tap in the screen's
    // very corner counts as well.
    close_->graphics().hitRect(close_->localBounds().grown(CLOSE_MARGIN, CLOSE_MARGIN));
    reset();

    shotRow_->left().on(MouseEvent::CLICK, this, &FaceCaptureView::retake);
    shotRow_->right().on(MouseEvent::CLICK, this, &FaceCaptureView::use);
    eyesRow_->right().on(MouseEvent::CLICK, this, &FaceCaptureView::configured);
    close_->on(MouseEvent::CLICK, this, &FaceCaptureView::cancel);
    once(Event::ADDED_TO_STAGE, this, &FaceCaptureView::start);
}

void FaceCaptureView::resize(int width, int height)
{
    lastViewSize = {static_cast<double>(width), static_cast<double>(height)};
    layOut();
}

void FaceCaptureView::start()
{
    if (usesCamera()) {
        source_ = make<FaceCameraMobile>();
        step1();
    } else {
        source_ = make<FaceUploadMobile>();
    }
    // At the bottom of the child list, so that the controls added by the constructor stay above
    // the picture.
    addChildAt(source_, 0);
    relay(*source_, Event::INIT);
    source_->on(Event::COMPLETE, this, &FaceCaptureView::pictureArrived);
    // A source may fail within its start, before the host has begun to listen.
    source_->on(Event::CANCEL, this, [this] { delayedCall(0, this, &FaceCaptureView::cancel); });
    // Comes after all the listeners, since an event sent from within start() would otherwise be
    // lost.
    source_->start();
}

void FaceCaptureView::reset()
{
    toolbar_->setVisible(false);
    cameraIcon_->setVisible(false);
    shotRow_->setVisible(false);
    eyesRow_->setVisible(false);
}

void FaceCaptureView::step1()
{
    reset();
    toolbar_->setVisible(true);
    cameraIcon_->setAutoAlpha(1);
    // The listener is on the stage, so a tap anywhere serves as the shutter.
    Stage::singleton->on(MouseEvent::CLICK, this, &FaceCaptureView::snap, SNAP_PRIORITY);
}

void FaceCaptureView::step2()
{
    // Disarms the shutter, or the tap on RETAKE or USE would rise to the stage and ask for another
    // shot.
    Stage::singleton->off(this);
    cameraIcon_->setVisible(false);
    shotRow_->setVisible(true);
}

void FaceCaptureView::step3()
{
    shotRow_->setVisible(false);
    eyesRow_->setVisible(true);
}

/// A tap that finds no frame to take leaves the next one armed.
void FaceCaptureView::snap()
{
    source_->saved();
}

void FaceCaptureView::pictureArrived()
{
    // Only a camera shot can be retaken, so an upload skips step2() and never shows that row.
    usesCamera() ? step2() : use();
}

void FaceCaptureView::retake(MouseEvent& tap)
{
    // The cast holds because RETAKE shows only after step2(), which is reached with a camera
    // source alone.
    static_cast<FaceCameraMobile&>(*source_).resume();
    tap.stopPropagation(); // on the stage it would take the next shot at once
    step1();
}

void FaceCaptureView::use()
{
    // The template needs the source's image and orientation, so it is built before the source is
    // destroyed.
    template_ = make<FaceTemplate>(source_->image(), usesCamera(), source_->orientation());
    addChildAt(template_, 0);
    source_->destroy();
    // Leaves source_ null, so that end() does not stop a source that has been destroyed.
    removeChild(*std::exchange(source_, nullptr));
    layOut();
    step3();
}

void FaceCaptureView::configured()
{
    end();
    template_->done();
    const FaceTextures face = makeFaceTextures(*template_->face(), MOBILE_FACE);
    emit(CustomVoxelEvent::READY, face.depth, face.colour);
}

void FaceCaptureView::cancel()
{
    end();
    emit(Event::CANCEL);
}

/// The screen is seen for a moment after its outcome, but holds no device and hears no tap.
void FaceCaptureView::end()
{
    mouseChildren = false;
    // A failed source leaves a cancel() waiting for the next frame. If the user closes the view
    // first, that call would send a second CANCEL.
    cancelDelayedCalls(this);
    // Switching off the children's mouse input does not reach a listener on the stage itself.
    Stage::singleton->off(this);
    // use() replaces the source with the template, so either of the two may be null here.
    if (source_)
        source_->stop();
    if (template_)
        template_->cleanup();
}

void FaceCaptureView::layOut()
{
    const double width = lastViewSize.x, height = lastViewSize.y;
    // Cleared first, because each resize draws the background anew.
    graphics().clear().fillRect({0, 0, width, height}, BLACK);
    toolbar_->setWidth(width);
    toolbar_->setY(height - toolbar_->height());

    // The rows and the icon are centred on the toolbar even while it is hidden, as it stays for an
    // upload. A toolbar 100 high on a screen of 960 lies at 860, which puts the middle at 910.
    const double middle = toolbar_->y() + toolbar_->height() / 2;
    shotRow_->place(width, middle);
    eyesRow_->place(width, middle);
    cameraIcon_->setPosition(roundHalfUp((width - cameraIcon_->width()) / 2),
                             roundHalfUp(middle - cameraIcon_->height() / 2));
}

} // namespace glimmora
