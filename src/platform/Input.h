#pragma once

namespace glimmora {

struct Modifiers {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;

    bool operator==(const Modifiers&) const = default;
};

/// The mouse's main button, or the first finger. Positions are in stage units.
struct PointerInput {
    enum class Action {
        Move,
        Down,
        Up,     ///< also reported outside the surface, when the press began inside
        Cancel, ///< the press ends without a click, as when a second finger begins a pinch
        Leave,
        Wheel,
    };

    Action action = Action::Move;
    double x = 0;
    double y = 0;
    bool touch = false;
    double wheel = 0; ///< in lines, positive away from the user
    Modifiers modifiers;
};

/// Virtual key codes. A letter or digit is its capital's character code.
namespace Key {
inline constexpr unsigned BACKSPACE = 8, TAB = 9, ENTER = 13, SHIFT = 16, CONTROL = 17, ALT = 18, ESCAPE = 27,
                          SPACE = 32, END = 35, HOME = 36, LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40, DELETE = 46;
}

struct KeyInput {
    bool down = true;
    unsigned code = 0;
    Modifiers modifiers;
};

} // namespace glimmora
