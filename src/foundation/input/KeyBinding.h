#pragma once

#include "runtime/core/Callback.h"
#include "runtime/display/InputEvents.h"

namespace glimmora {

/// One keyboard shortcut. Each test says whether it called a callback.
struct KeyBinding {
    unsigned keyCode = 0;
    Callback<> callbackOnDown;
    Callback<> callbackOnUp;
    Modifiers modifiers;        ///< exactly these must be held
    bool instantRepeat = false; ///< callbackOnDown comes in every frame while the key is held, not as it goes down

    bool testKey(const KeyboardEvent& event, bool checkModifiers = true, bool down = true) const;
    bool testKeyDown(const KeyboardEvent& event) const { return testKey(event, true, true); }
    /// A release counts whatever modifiers are held.
    bool testKeyUp(const KeyboardEvent& event) const { return testKey(event, false, false); }

    /// Whether this is that shortcut, with that method of that owner as its callbackOnDown.
    bool matches(const Owner* owner, MemberId method, unsigned code, Modifiers held) const;
};

} // namespace glimmora
