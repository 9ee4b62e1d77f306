/*
 * Scales and centres a view so that the face mask fits the stage above the button band, and does
 * so again on each resize while it follows the stage.
 */
#include "capture/alignment/FaceFrame.h"

#include "engine/assets/Assets.h"
#include "foundation/diagnostics/Trace.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace glimmora {

void FaceFrame::setX(double x)
{
    dtrace("This view places itself; ignoring x", x);
}

void FaceFrame::setY(double y)
{
    dtrace("This view places itself; ignoring y", y);
}

Rect FaceFrame::maskBounds()
{
    return Assets::get("_FaceTemplateMask").bounds();
}

void FaceFrame::followStage()
{
    Stage::singleton->on(Event::RESIZE, this, &FaceFrame::fitToStage);
    fitToStage();
}

void FaceFrame::stopFollowingStage()
{
    Stage::singleton->off(Event::RESIZE, this);
}

void FaceFrame::fitToStage()
{
    const double width = Stage::singleton->stageWidth();
    // At least 1, so that a stage shorter than the band still gives a positive scale.
    const double height = std::max(1.0, Stage::singleton->stageHeight() - BUTTON_BAND);
    const Rect mask = maskBounds();
    // The smaller ratio wins: a mask of 200 by 300 in a room of 400 by 450 is scaled by 1.5, not
    // 2.
    setMatrix(Matrix{}.scaled(std::min(width / mask.width, height / mask.height)).translated(width / 2, height / 2));
}

} // namespace glimmora
