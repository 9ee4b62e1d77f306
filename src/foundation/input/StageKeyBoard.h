#pragma once

#include "foundation/input/KeyBinding.h"

#include <vector>

namespace glimmora {

class Stage;

/// Which keys are held, and every keyboard shortcut of the program. It knows the key codes 0 to 255.
struct StageKeyBoard {
    /// Starts listening. Binding the same stage again changes nothing.
    static void bind(Stage& stage);

    /// Adds a shortcut, which lasts until it is released or its owner goes. Those of one key fire as they were added.
    ///
    ///     StageKeyBoard::bindKey('N', {this, &Main::newPreset}, {}, {.ctrl = true});
    static void bindKey(unsigned keyCode, Callback<> onDown = {}, Callback<> onUp = {}, Modifiers modifiers = {},
                        bool repeat = false);

    /// Removes the shortcuts that call this method on that key's press. A callback may do so itself.
    template <class Method>
    static void releaseKey(const Owner* owner, Method onDown, unsigned keyCode, Modifiers modifiers = {})
    {
        static_assert(std::is_member_function_pointer_v<Method>);
        release(owner, MemberId::of(onDown), keyCode, modifiers);
    }

    static bool isDown(unsigned keyCode);
    static bool areDown(const std::vector<unsigned>& keyCodes);

private:
    static void release(const Owner* owner, MemberId onDown, unsigned keyCode, Modifiers modifiers);
};

} // namespace glimmora
