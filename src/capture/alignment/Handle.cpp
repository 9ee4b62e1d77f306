/*
 * Turns a press on a dot into a drag. Movement is heard on the stage instead of the dot, so a
 * pointer that outruns the dot keeps hold of it, and the release drops the dot's stage listeners.
 */
#include "capture/alignment/Handle.h"

#include "runtime/display/Stage.h"

namespace glimmora {

Handle::Handle(Point lock, std::shared_ptr<DisplayObject> marker, double touchRadius) : lock(lock)
{
    buttonMode = true;
    mouseChildren = false;
    if (touchRadius > 0)
        graphics().fillCircle({}, touchRadius, BLACK, 0);
    addChild(std::move(marker));
    setPosition(lock.x, lock.y);
    on(MouseEvent::MOUSE_DOWN, this, &Handle::startDrag);
}

void Handle::startDrag(MouseEvent& press)
{
    press.stopPropagation();
    follow(press);
    Stage::singleton->on(MouseEvent::MOUSE_MOVE, this, &Handle::follow);
    Stage::singleton->once(MouseEvent::MOUSE_UP, this, [this] { Stage::singleton->off(this); });
}

void Handle::follow(const MouseEvent& event)
{
    // Positions are relative to the parent, unlike the event's.
    const Point place = parent()->globalToLocal(event.stagePosition);
    setPosition(place.x, place.y);
}

} // namespace glimmora
