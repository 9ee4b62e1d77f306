/*
 * Covers the stage with a hit area and lets a camera icon stand in for the pointer while it is
 * over that area. Entering and moving keep the icon centred on the pointer, and a click starts the
 * icon's capture animation, halts the scene and sends its event after a delay. The hint only
 * fades, and its place depends on resize, which also gives the hit area its size.
 */
#include "capture/snapshot/CaptureModule.h"

#include "capture/common/Pointer.h"
#include "engine/render/ParticleFieldRenderer.h"
#include "engine/scene/IControllerCustom.h"
#include "engine/shell/Main.h"
#include "foundation/config/TarvexColour.h"
#include "foundation/content/Content.h"
#include "runtime/display/Stage.h"
#include "toolkit/buttons/IconButtonCamera.h"
#include "toolkit/common/Label.h"

namespace glimmora {

namespace {

constexpr double MARGIN = 30;
constexpr double SHUTTER_TIME = 0.7;

} // namespace

CaptureModule::CaptureModule()
    : hitArea_(add<Sprite>()),
      hint_(addChild(makeLabel(Content::text("snapshotinstructions"), {.colour = WHITE, .weight = Weight::Book}))),
      camera_(add<IconButtonCamera>())
{
    hint_->setAutoAlpha(0);
    // The icon lies under the pointer all the time, so it must not take part in pointer handling
    // itself.
    takePointer(*camera_, false);
    takePointer(*this, false);
    // On the mode itself, so that the hint counts as part of the hit area.
    on(MouseEvent::ROLL_OVER, this, &CaptureModule::onEnter);
    on(MouseEvent::ROLL_OUT, this, &CaptureModule::onLeave);
    on(MouseEvent::MOUSE_MOVE, this, &CaptureModule::followPointer);
    on(MouseEvent::CLICK, this, &CaptureModule::onClick);
}

void CaptureModule::animateIn(double delay)
{
    takePointer(*this, true);
    fadeIn(*hint_, delay);
}

void CaptureModule::animateOut(double delay)
{
    takePointer(*this, false);
    fadeOut(*hint_, delay);
}

void CaptureModule::resize(double width, double height)
{
    hitArea_->graphics().clear().hitRect({0, 0, width, height});
    // The hint keeps its margin from the right and bottom edges. On a stage 1000 wide, a hint 200
    // wide starts at 1000 - 30 - 200 = 770.
    hint_->setPosition(roundHalfUp(width - MARGIN - hint_->width()), roundHalfUp(height - MARGIN - hint_->height()));
}

void CaptureModule::onEnter()
{
    // Placed before it animates in, or the icon would show first where the pointer last left.
    followPointer();
    camera_->updateHighlightColour(TarvexColour::COLOUR_PIXEL_ICON_OVER);
    camera_->animateIn();
    Stage::singleton->pointerHidden = true;
}

void CaptureModule::onLeave()
{
    camera_->animateOut();
    Stage::singleton->pointerHidden = false;
}

void CaptureModule::followPointer()
{
    const Point pointer = mousePosition();
    camera_->setPosition(pointer.x - camera_->width() / 2, pointer.y - camera_->height() / 2);
}

void CaptureModule::onClick()
{
    camera_->showCaptureAnim();
    Main::singleton->renderer->pauseEffects = true;
    Main::singleton->cameraController->setActive(false);
    delayedCall(SHUTTER_TIME, this, [this] { emit(NavigationEvent::TAKE_A_SNAPSHOT); });
}

} // namespace glimmora
