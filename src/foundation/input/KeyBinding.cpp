/*
 * Decides whether a key event belongs to a shortcut and, if it does, runs the callback for that
 * direction.
 */
#include "foundation/input/KeyBinding.h"

namespace glimmora {

bool KeyBinding::testKey(const KeyboardEvent& event, bool checkModifiers, bool down) const
{
    const Callback<>& callback = down ? callbackOnDown : callbackOnUp;
    if (!callback || event.keyCode != keyCode || (checkModifiers && event.modifiers != modifiers))
        return false;
    callback();
    return true;
}

// Neither callbackOnUp nor instantRepeat is compared, so shortcuts that differ only there match
// alike.
bool KeyBinding::matches(const Owner* owner, MemberId method, unsigned code, Modifiers held) const
{
    return keyCode == code && modifiers == held && callbackOnDown.matches(owner, method);
}

} // namespace glimmora
