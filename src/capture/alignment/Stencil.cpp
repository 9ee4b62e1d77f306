#include "capture/alignment/Stencil.h"

#include "engine/assets/Assets.h"
#include "runtime/core/FrameClock.h"

namespace glimmora {
namespace {

constexpr double EYE_DISTANCE = Stencil::RIGHT_EYE.x - Stencil::LEFT_EYE.x;
/// Dots that are nearer than this count as one point, which says nothing of the face's size or tilt.
constexpr double LEAST_DISTANCE = 4;
constexpr double EYE_BAR_ALPHA = 0.6;

} // namespace

Stencil::Stencil(const std::shared_ptr<const Picture>&, double touchRadius)
{
    addChild(Assets::get("_FaceTemplateOutline").create());
    masker_ = addChild(Assets::get("_FaceTemplateMask").create());
    stencilImage_ = addChild(Assets::get("_FaceTemplateActive").create());
    handleEyeLeft_ = add<Handle>(LEFT_EYE, Assets::get("_MarkerLeft").create(), touchRadius);
    handleEyeRight_ = add<Handle>(RIGHT_EYE, Assets::get("_MarkerRight").create(), touchRadius);
    eyeBar_ = add<Shape>();
    update();
    everyFrame(this, &Stencil::update);
}

Rect Stencil::frame()
{
    return Assets::get("_FaceTemplateActive").bounds();
}

Matrix Stencil::eyeTransform() const
{
    const Point left = handleEyeLeft_->position();
    const Point span = handleEyeRight_->position() - left;
    const Matrix fromLeftEye = Matrix{}.translated(-LEFT_EYE.x, -LEFT_EYE.y);
    if (span.length() < LEAST_DISTANCE)
        return fromLeftEye.translated(left.x - EYE_DISTANCE / 2, left.y);
    return fromLeftEye.scaled(span.length() / EYE_DISTANCE)
        .rotated(std::atan2(span.y, span.x))
        .translated(left.x, left.y);
}

void Stencil::update()
{
    stencilImage_->setMatrix(eyeTransform());

    // Redrawn only when a dot has moved, for the masked view is otherwise kept from frame to frame.
    const std::vector<Point> ends{handleEyeLeft_->position(), handleEyeRight_->position()};
    if (std::exchange(eyeBarEnds_, ends) != ends)
        eyeBar_->graphics().clear().strokeLine(ends, 1, WHITE, EYE_BAR_ALPHA);
}

} // namespace glimmora
