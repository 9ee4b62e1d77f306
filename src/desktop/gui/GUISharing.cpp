// What the GUI does for the share panel. The panel hears how a save or a post has ended from the saver and the
// controller themselves, and to both a missing snapshot is a failure like any other.

#include "capture/sharing/ShareUpload.h"
#include "capture/social/FacebookController.h"
#include "desktop/gui/GUI.h"
#include "desktop/gui/Snapshot.h"
#include "engine/render/ParticleFieldRenderer.h"
#include "engine/scene/IControllerCustom.h"
#include "engine/shell/Main.h"

namespace glimmora {

std::shared_ptr<Picture> GUI::getSnapshot()
{
    return takeSnapshot(*toDraw_);
}

void GUI::onSaveToDesktop()
{
    globalSettings().saveImgClass(getSnapshot());
}

void GUI::onUploadToFacebook()
{
    if (fb_->isLoggedIn())
        fb_->upload(getSnapshot());
    else
        fb_->login();
}

void GUI::onUploadShare()
{
    showPreloader();
    const auto snapshot = globalSettings().isMacChrome() ? nullptr : getSnapshot();
    ShareUpload::upload({this, &GUI::onShareUploadComplete}, faceForUpload_,
                        snapshot ? thumbnailOf(*snapshot) : nullptr);
}

void GUI::onShareUploadComplete()
{
    hidePreloader();
    guiLayer_->showShareUpload();
}

void GUI::onRetryTakeASnapShot()
{
    Main& shell = *Main::singleton;
    shell.active = true;
    shell.renderer->pauseEffects = false;
    shell.cameraController->enable();
}

} // namespace glimmora
