/*
 * Keeps its own copy of the surface's size and passes the focus between objects, telling both
 * sides. The copy changes only in followSurface, so stageWidth, stageHeight and density agree with
 * each other until then.
 */
#include "runtime/display/Stage.h"

namespace glimmora {

Stage::Stage() : Singleton(this), size_(platform().surface().size()) {}

double Stage::stageWidth() const
{
    return roundHalfUp(size_.pixelWidth / size_.density);
}

double Stage::stageHeight() const
{
    return roundHalfUp(size_.pixelHeight / size_.density);
}

void Stage::followSurface()
{
    const SurfaceSize size = platform().surface().size();
    if (std::exchange(size_, size) != size)
        emit(Event::RESIZE);
}

bool Stage::isFullScreen() const
{
    return platform().surface().isFullScreen();
}

void Stage::setFullScreen(bool on)
{
    platform().surface().setFullScreen(on);
}

std::shared_ptr<DisplayObject> Stage::focus() const
{
    auto object = focus_.lock();
    // An object that has left the stage stays in focus_, but counts as no focus.
    return object && object->stage() ? object : nullptr;
}

void Stage::setFocus(DisplayObject* object)
{
    const auto previous = focus_.lock();
    const auto next = object && object != this ? share(*object) : nullptr;
    if (next == previous)
        return;
    // Stored before either event goes out, so listeners already see the new holder.
    focus_ = next;
    if (previous)
        previous->emit(Event::FOCUS_OUT);
    // A FOCUS_OUT listener may have moved the focus on; next then gets no FOCUS_IN.
    if (next && next == focus_.lock())
        next->emit(Event::FOCUS_IN);
}

} // namespace glimmora
