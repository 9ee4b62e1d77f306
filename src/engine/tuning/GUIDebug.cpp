/*
 * Lays out four columns of controls at the corners of the stage and steps through their display
 * modes. An edit in a column comes up through the listeners to `onEdit`, which tells the panel's
 * own listeners and then makes each column read its fields again.
 */
#include "engine/tuning/GUIDebug.h"

#include "foundation/input/StageKeyBoard.h"
#include "runtime/display/Stage.h"

namespace glimmora {
namespace {

constexpr int SHOW_ALL = 0, SHOW_TOP_LEFT = 2;

} // namespace

void GUIDebug::setUp()
{
    Sprite::setUp();
    // The stage is needed for the resize listener, so that part waits until the panel is on it.
    once(Event::ADDED_TO_STAGE, this, &GUIDebug::onAddedToStage);
    initControls();
}

std::array<SubGUI*, 4> GUIDebug::columns() const
{
    return {topLeft.get(), topRight.get(), bottomLeft.get(), bottomRight.get()};
}

void GUIDebug::onAddedToStage()
{
    StageKeyBoard::bindKey(Key::TAB, {this, &GUIDebug::toggle});
    stage()->on(Event::RESIZE, this, &GUIDebug::onResize);
    // No resize event need come at the start, so the first layout is made by hand.
    onResize();
}

void GUIDebug::onResize()
{
    const Stage& root = *Stage::singleton;
    topRight->setPosition(root.stageWidth(), 0);
    bottomLeft->setPosition(0, root.stageHeight());
    bottomRight->setPosition(root.stageWidth(), root.stageHeight());
}

void GUIDebug::toggle()
{
    // The modes run 0, 1, 2 and back to 0, as (2 + 1) % 3 = 0. Mode 1 meets neither test below,
    // which hides all four.
    debugMode_ = (debugMode_ + 1) % totalDebugModes;
    for (SubGUI* column : columns())
        column->setVisible(debugMode_ == SHOW_ALL || (debugMode_ == SHOW_TOP_LEFT && column == topLeft.get()));
}

void GUIDebug::updateFromTargets()
{
    for (SubGUI* column : columns())
        column->updateFromTargets();
}

void GUIDebug::enableChangeListeners()
{
    for (SubGUI* column : columns()) {
        column->enableChangeListeners();
        column->on(Event::CHANGE, this, &GUIDebug::onEdit);
        column->on(Event::SELECT, this, &GUIDebug::onEdit);
    }
}

void GUIDebug::onEdit(const Event& event)
{
    // Listeners act on the edit first, so the refresh also shows whatever they changed.
    dispatchEvent(event);
    updateFromTargets();
}

} // namespace glimmora
