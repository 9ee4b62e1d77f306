#include "capture/social/FacebookMobileController.h"

#include "runtime/display/Stage.h"

namespace glimmora {

FacebookMobileController::FacebookMobileController(const Stage* stage)
    : FacebookController(false), stage_(stage ? stage : Stage::singleton)
{
    initClient({});
}

void FacebookMobileController::login()
{
    showLogin(viewportFor(stage_->stageWidth(), stage_->stageHeight()));
}

void FacebookMobileController::resize(double width, double height)
{
    if (view_)
        view_->setViewport(viewportFor(width, height));
}

void FacebookMobileController::handleUpload(bool posted)
{
    if (posted)
        emit(Event::COMPLETE);
    else
        reportFailure(SharingEvent::NOT_POSTED);
}

} // namespace glimmora
