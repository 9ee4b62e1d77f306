// The GUI's part in making the user's face and in dropping it again.

#include "audio/MusicPlayer.h"
#include "capture/views/FaceTool.h"
#include "capture/views/GlimmoraImageCaptureUI.h"
#include "desktop/gui/GUI.h"
#include "engine/shell/Main.h"

namespace glimmora {

namespace {

/// When the screen and the song list come back: after the face tool, and after a restart.
constexpr double SCREEN_AFTER_TOOL = 0.4, SONGS_AFTER_TOOL = 3;
constexpr double SCREEN_AFTER_RESTART = 0.8, SONGS_AFTER_RESTART = 1.8;

} // namespace

void GUI::resize(double width, double height)
{
    LAST = {width, height};
    guiLayer_->resize(width, height);
    if (face_)
        face_->resize(width, height);
    curtain->graphics().clear().fillRect({0, 0, width, height}, BLACK);
}

void GUI::onGlimmora(const Event& event)
{
    guiLayer_->hideSeeMore();
    const auto* choice = dynamic_cast<const DisplayObject*>(event.target());
    if (choice && (choice->name == "upload" || choice->name == "webcam"))
        startFaceTool(choice->name == "webcam");
}

void GUI::restartGlimmora(const NavigationEvent& event)
{
    startFaceTool(event.selection() == GlimmoraImageCaptureUI::WEBCAM);
}

void GUI::startFaceTool(bool camera)
{
    dismissFaceTool();
    if (camera)
        showSitePreloader();
    face_ = make<FaceTool>(camera ? FaceTool::CAMERA : FaceTool::UPLOAD);
    face_->on(CustomVoxelEvent::READY, this, &GUI::faceReady);
    face_->on(Event::CANCEL, this, &GUI::faceCanceled);
    face_->on(NavigationEvent::RESTART, this, &GUI::restartGlimmora);
    captureUIContainer_->addChild(face_);
    // A tool that finds no camera gives up as it reaches the stage.
    if (!face_)
        return;

    pauseMusic();
    resize(LAST.x, LAST.y);
    showCurtain();
    guiLayer_->hideTrackListing();
}

void GUI::faceReady(const CustomVoxelEvent& event)
{
    guiLayer_->setIsCustomFaceMode(true);
    resize(LAST.x, LAST.y);
    faceForUpload_ = event.colour;
    removeFace();
    showCaptureButtons(SCREEN_AFTER_TOOL);
}

void GUI::faceCanceled()
{
    // A camera that could not be had is not offered again; one the user turned away from is.
    if (face_->type() == FaceTool::CAMERA && !face_->leftByBack())
        guiLayer_->removeCamera();
    guiLayer_->setIsCustomFaceMode(false);
    removeFace();
}

void GUI::dismissFaceTool()
{
    if (const auto tool = std::exchange(face_, nullptr)) {
        tool->off(this);
        captureUIContainer_->dismiss(tool);
    }
}

void GUI::removeFace()
{
    dismissFaceTool();
    hideSitePreloader();
    hideCurtain();
    guiLayer_->animateIn(SCREEN_AFTER_TOOL);
    showTrackListing(SONGS_AFTER_TOOL);
    MusicPlayer::singleton->resume();
    guiLayer_->showSeeMore();
}

void GUI::onRestart()
{
    guiLayer_->setIsCustomFaceMode(false);
    resize(LAST.x, LAST.y);
    guiLayer_->animateIn(SCREEN_AFTER_RESTART);
    showTrackListing(SONGS_AFTER_RESTART);
    Main::singleton->disposeCustomFace();
}

} // namespace glimmora
