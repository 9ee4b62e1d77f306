/*
 * Lets the user slide a picture behind a stencil, then cuts the face out of it. `init` builds the
 * view once it is on the stage, and `coverStencil` sizes the picture and sets how far it may
 * slide. A press starts `pan` and a release ends it; `dragCursor_` and the bitmap's matrix must
 * move together throughout. `done` draws what the stencil frames into `face_` and stops listening.
 */
#include "capture/alignment/FaceTemplate.h"

#include "foundation/config/GlobalSettings.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace glimmora {
namespace {

constexpr Point HORIZONTAL{1, 0}, VERTICAL{0, 1};

/// What shows a stored picture upright, about its centre.
Matrix uprightTransform(int orientation)
{
    // The values are a, b, c and d, with x' = ax + cy and y' = bx + dy. For 6, the point (1, 0)
    // goes to (0, 1): what was on the right ends at the bottom, as y grows downwards.
    switch (orientation) {
    case 2: return {-1, 0, 0, 1};  // mirrored left to right
    case 3: return {-1, 0, 0, -1}; // turned half
    case 4: return {1, 0, 0, -1};  // mirrored top to bottom
    case 5: return {0, 1, 1, 0};   // transposed
    case 6: return {0, 1, -1, 0};  // turned a quarter clockwise
    case 7: return {0, -1, -1, 0}; // transverse
    case 8: return {0, -1, 1, 0};  // turned a quarter anticlockwise
    default: return {};
    }
}

std::shared_ptr<Stencil> makeStencil(const std::shared_ptr<const Picture>& picture)
{
    const auto& stencilClass = globalSettings().stencilClass;
    // The cast is unchecked, so a custom `stencilClass` must make a Stencil or a type derived from
    // it.
    return stencilClass ? std::static_pointer_cast<Stencil>(stencilClass(picture)) : make<Stencil>(picture);
}

} // namespace

FaceTemplate::FaceTemplate(std::shared_ptr<const Picture> picture, bool fromCamera, int orientation)
    : bitmap_(make<Bitmap>(std::move(picture))), fromCamera_(fromCamera), orientation_(orientation)
{
    once(Event::ADDED_TO_STAGE, this, &FaceTemplate::init);
}

void FaceTemplate::done()
{
    // Needs the stencil, so `init` must have run. Taking off the stencil's position turns the
    // view's coordinates into the frame's; the inverse eye transform is applied after that.
    const Matrix toStencil = bitmap_->matrix().translated(-stencil_->x(), -stencil_->y());
    const Rect frame = Stencil::frame();
    auto face = std::make_shared<Picture>(toInt(frame.width), toInt(frame.height));
    face->draw(*bitmap_->picture, toStencil.then(stencil_->eyeTransform().inverse().value()));
    face_ = std::move(face);
    destroy();
}

void FaceTemplate::cleanup()
{
    stopPan();
    Stage::singleton->off(MouseEvent::MOUSE_DOWN, this);
    Stage::singleton->off(MouseEvent::MOUSE_UP, this);
}

void FaceTemplate::destroy()
{
    stopFollowingStage();
    cleanup();
}

void FaceTemplate::init()
{
    GlobalSettings& settings = globalSettings();
    // An override serves one template: reading it clears it, even when the picture is not from the
    // camera and ignores it.
    const bool overridden = std::exchange(settings.isRotateOverridden, false);
    const bool rotate = fromCamera_ && (overridden ? settings.rotateOverride : settings.cameraRotate);

    addChild(bitmap_);
    stencil_ = addChild(makeStencil(bitmap_->picture));
    // Puts the frame's centre on the origin, where `coverStencil` puts the picture's.
    stencil_->setPosition(-Stencil::frame().width / 2, -Stencil::frame().height / 2);
    setMask(stencil_->masker());
    coverStencil(rotate);
    followStage();

    stage()->on(MouseEvent::MOUSE_DOWN, this, &FaceTemplate::startPan);
    stage()->on(MouseEvent::MOUSE_UP, this, &FaceTemplate::stopPan);
}

void FaceTemplate::coverStencil(bool rotate)
{
    const GlobalSettings& settings = globalSettings();
    const Rect stored = bitmap_->picture->rect(), frame = Stencil::frame();
    // The centre moves to the origin first, so that the turns and mirrorings leave it in place.
    // With orientation 6 and no camera rotation, a stored 1200 by 600 shows as 600 by 1200.
    const Matrix upright = Matrix{}
                               .translated(-stored.width / 2, -stored.height / 2)
                               .rotated(rotate ? settings.cameraRotateAngle : 0)
                               .then(uprightTransform(orientation_));
    const Rect shown = upright.bounds(stored);

    // The picture fills the frame on one axis and overflows on the other. For a frame of 300 by
    // 400 and a picture shown at 600 by 1200, 0.75 > 0.5, so the scale is 300 / 600 = 0.5. The
    // height becomes 600, the range 200 and the cursor starts at 100, the middle.
    const bool taller = frame.width / frame.height > shown.width / shown.height;
    const double axisScale = taller ? frame.width / shown.width : frame.height / shown.height;
    axisOfMaxScale_ = taller ? VERTICAL : HORIZONTAL;
    dragRange_ =
        std::max(0.0, taller ? shown.height * axisScale - frame.height : shown.width * axisScale - frame.width);
    dragCursor_ = dragRange_ / 2;

    const bool mirror = fromCamera_ && !settings.isCameraPreMirrored;
    // A negative horizontal scale mirrors the picture about its centre, so the range still holds.
    bitmap_->setMatrix(upright.scaled(mirror ? -axisScale : axisScale, axisScale));
}

void FaceTemplate::startPan(const MouseEvent& press)
{
    // Local coordinates keep the picture in step with the pointer at any scale of the view.
    lastPointer_ = globalToLocal(press.stagePosition);
    Stage::singleton->on(MouseEvent::MOUSE_MOVE, this, &FaceTemplate::pan);
}

void FaceTemplate::pan(const MouseEvent& move)
{
    const Point pointer = globalToLocal(move.stagePosition);
    const Point moved = pointer - std::exchange(lastPointer_, pointer);
    const double wanted = dragCursor_ + (axisOfMaxScale_ == VERTICAL ? moved.y : moved.x);
    // With a range of 200 and the cursor at 190, a move of 30 asks for 220, gets 200 and shifts
    // the picture by 10, so the frame stays covered.
    const double cursor = std::clamp(wanted, 0.0, dragRange_);
    const Point shift = axisOfMaxScale_ * (cursor - std::exchange(dragCursor_, cursor));
    bitmap_->setMatrix(bitmap_->matrix().translated(shift.x, shift.y));
}

void FaceTemplate::stopPan()
{
    Stage::singleton->off(MouseEvent::MOUSE_MOVE, this);
}

} // namespace glimmora
