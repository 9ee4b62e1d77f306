/*
 * Runs the same login and post as its base, but lays the login out within the stage and can take
 * it down or resize it. While a login is on show the program is marked as not exitable, and close
 * undoes that, both when the user cancels and when the answer arrives.
 */
#include "capture/social/FacebookMobileController.h"

#include "foundation/config/GlobalSettings.h"
#include "runtime/display/Stage.h"

namespace glimmora {

FacebookMobileController::FacebookMobileController(const Stage* stage)
    : FacebookController(false), stage_(stage ? stage : Stage::singleton)
{
    initClient({});
}

void FacebookMobileController::login()
{
    // A stage of 320 by 480 gives a login at y 100, 320 wide and 380 high.
    showLogin(viewportFor(stage_->stageWidth(), stage_->stageHeight()));
    // The user may have to leave the program to log in, or to look a password up.
    if (view_)
        globalSettings().exitable = false;
}

void FacebookMobileController::resize(double width, double height)
{
    if (view_)
        view_->setViewport(viewportFor(width, height));
}

void FacebookMobileController::close()
{
    // Only a login that was on show changes the setting, so a second call does nothing.
    if (std::exchange(view_, nullptr))
        globalSettings().exitable = true;
}

void FacebookMobileController::handleLogin(bool granted)
{
    close();
    FacebookController::handleLogin(granted);
}

void FacebookMobileController::handleUpload(bool posted)
{
    if (posted)
        emit(Event::COMPLETE);
    else
        reportFailure(SharingEvent::NOT_POSTED);
}

} // namespace glimmora
