/*
 * Finds the display object under the pointer and sends it the mouse events that a platform report
 * calls for. A report first updates the position and modifiers, then refresh settles the cursor
 * and the hover events, and only then is the target for the event itself picked. The search goes
 * down the tree, building each child's matrix on the way, and passes over what is hidden, serves
 * as a mask or is masked away at the point. Objects are held by shared pointers while events go
 * out, and by weak ones between reports.
 */
#include "runtime/display/PointerRouter.h"

#include <algorithm>

namespace glimmora {
namespace {

// Declared ahead because it and exposed call each other: a mask has content, and content may be
// masked.
bool contentCovers(const DisplayObject& object, const Matrix& toStage, Point point);

bool ownContentCovers(const DisplayObject& object, const Matrix& toStage, Point point)
{
    // A matrix without an inverse, as at scale 0, leaves no area to hit.
    const std::optional<Matrix> toLocal = toStage.inverse();
    return toLocal && object.covers(toLocal->apply(point));
}

/// Whether the object shows at all, as far as that point is concerned.
bool exposed(const DisplayObject& object, Point point)
{
    return object.visible() && !object.isMask() &&
           (!object.mask() || contentCovers(*object.mask(), object.maskMatrix(), point));
}

// `counts` chooses the children that take part: all of them for contentCovers, only those that are
// not sprites for pick.
template <class Test>
bool anyChildCovers(const DisplayObject& object, const Matrix& toStage, Point point, Test counts)
{
    const Sprite* sprite = object.asSprite();
    return sprite && std::any_of(sprite->children().begin(), sprite->children().end(), [&](const auto& child) {
               return counts(*child) && exposed(*child, point) &&
                      contentCovers(*child, child->matrix().then(toStage), point);
           });
}

/// Whether anything in the object lies under the point, whoever takes the pointer.
bool contentCovers(const DisplayObject& object, const Matrix& toStage, Point point)
{
    return ownContentCovers(object, toStage, point) ||
           anyChildCovers(object, toStage, point, [](const DisplayObject&) { return true; });
}

DisplayObject* pick(DisplayObject& object, const Matrix& toStage, Point point)
{
    if (!exposed(object, point))
        return nullptr;

    const Sprite* sprite = object.asSprite();
    // With mouseChildren off, the sprite answers for everything inside it and no child can become
    // the target.
    if (!sprite || !sprite->mouseChildren)
        return object.takesPointer() && contentCovers(object, toStage, point) ? &object : nullptr;

    // The last child is the topmost, so it is asked first.
    for (auto child = sprite->children().rbegin(); child != sprite->children().rend(); ++child)
        if (DisplayObject* target = pick(**child, (*child)->matrix().then(toStage), point))
            return target;

    // Plain children that did not take the pointer in the loop above lend their area to this
    // object. Sprites do not, as they have answered for themselves.
    const auto plain = [](const DisplayObject& child) { return !child.asSprite(); };
    const bool hit = object.takesPointer() &&
                     (ownContentCovers(object, toStage, point) || anyChildCovers(object, toStage, point, plain));
    return hit ? &object : nullptr;
}

} // namespace

DisplayObject& pointerTargetAt(Stage& stage, Point point)
{
    DisplayObject* target = pick(stage, {}, point);
    return target ? *target : stage;
}

void PointerRouter::handle(const PointerInput& input)
{
    using Action = PointerInput::Action;
    if (input.action == Action::Leave) {
        // Without a pointer there is no target, so refresh sends the out events before the stage
        // reports the leaving.
        present_ = false;
        refresh();
        stage_.emit(Event::MOUSE_LEAVE);
        return;
    }

    modifiers_ = input.modifiers;
    // A cancel leaves the last position in place.
    if (input.action != Action::Cancel)
        stage_.pointer = {input.x, input.y};
    present_ = true;
    refresh();

    // Picked only after refresh, whose listeners may have changed the display list, and held so
    // that it outlives its own listeners.
    const auto target = share(pointerTargetAt(stage_, stage_.pointer));
    switch (input.action) {
    case Action::Move: send(*target, MouseEvent::MOUSE_MOVE); break;
    case Action::Wheel: send(*target, MouseEvent::MOUSE_WHEEL, input.wheel); break;
    case Action::Down:
        pressed_ = target;
        stage_.setFocus(target.get());
        send(*target, MouseEvent::MOUSE_DOWN);
        break;
    default:
        // A click needs a true release over the object that was pressed. The press is forgotten
        // before any event goes out, so it cannot count twice.
        const bool clicked = std::exchange(pressed_, {}).lock() == target && input.action == Action::Up;
        send(*target, MouseEvent::MOUSE_UP);
        if (clicked)
            send(*target, MouseEvent::CLICK);
        present_ = !input.touch; // a lifted finger is nowhere
        refresh();
    }
}

void PointerRouter::refresh()
{
    DisplayObject* target = present_ ? &pointerTargetAt(stage_, stage_.pointer) : nullptr;
    showCursor(target);
    hover(target);
}

void PointerRouter::send(DisplayObject& target, MouseEvent::Type type, double delta)
{
    target.emit(type, stage_.pointer, modifiers_, delta);
}

void PointerRouter::hover(DisplayObject* target)
{
    // These references keep the objects alive while events are sent; one that is already gone
    // becomes a null entry and is skipped.
    Sprite::Children before, now;
    for (const auto& object : hovered_)
        before.push_back(object.lock());
    for (DisplayObject* object = target; object; object = object->parent())
        now.push_back(share(*object));
    if (now == before)
        return;
    // Stored before the events, so that a refresh started by a listener compares with the new
    // chain.
    hovered_.assign(now.begin(), now.end());

    const auto lacks = [](const Sprite::Children& list, const auto& object) {
        return std::find(list.begin(), list.end(), object) == list.end();
    };
    const bool newTarget = before.empty() || before.front().get() != target;
    if (newTarget && !before.empty() && before.front())
        send(*before.front(), MouseEvent::MOUSE_OUT);
    // Objects are left from the inside out and entered from the outside in, and those in both
    // chains hear no roll event. Going from a to its sibling b sends MOUSE_OUT and ROLL_OUT to a,
    // then ROLL_OVER and MOUSE_OVER to b.
    for (const auto& object : before)
        if (object && lacks(now, object))
            send(*object, MouseEvent::ROLL_OUT);
    for (auto object = now.rbegin(); object != now.rend(); ++object)
        if (lacks(before, *object))
            send(**object, MouseEvent::ROLL_OVER);
    if (newTarget && target)
        send(*target, MouseEvent::MOUSE_OVER);
}

void PointerRouter::showCursor(const DisplayObject* target)
{
    Cursor cursor = stage_.pointerHidden ? Cursor::Hidden : Cursor::Arrow;
    // The nearest object that wants something other than the arrow decides; a hidden pointer skips
    // the search.
    for (; target && cursor == Cursor::Arrow; target = target->parent())
        cursor = target->cursor();
    if (std::exchange(cursor_, cursor) != cursor)
        platform().surface().setCursor(cursor);
}

} // namespace glimmora
