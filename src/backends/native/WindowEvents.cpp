/*
 * Sorts SDL's events by type and reports them to the client, leaving out those that change
 * nothing. The handlers share the last pointer position and the flags for the button, the
 * foreground and full screen, and std::exchange updates a flag and tells whether it changed in one
 * step. point() builds every pointer report from the stored position, so a handler with a newer
 * one must store it first.
 */
#include "backends/native/WindowEvents.h"

#include <utility>

namespace glimmora {

namespace {

using Action = PointerInput::Action;

constexpr double LINES_PER_NOTCH = 3;
constexpr double PINCH_PER_NOTCH = 1.05;

Modifiers modifiersOf(unsigned state)
{
    return {.ctrl = (state & KMOD_CTRL) != 0, .shift = (state & KMOD_SHIFT) != 0, .alt = (state & KMOD_ALT) != 0};
}

/// 0 for a key that the program has no code for.
unsigned codeOf(SDL_Keycode key)
{
    // SDL's letter codes are lower case and the program's upper case, so SDLK_c becomes 'C'.
    // Digits are the same in both.
    if (key >= SDLK_a && key <= SDLK_z)
        return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9)
        return key;

    switch (key) {
    case SDLK_BACKSPACE: return Key::BACKSPACE;
    case SDLK_TAB: return Key::TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::ENTER;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return Key::ALT;
    case SDLK_ESCAPE: return Key::ESCAPE;
    case SDLK_SPACE: return Key::SPACE;
    case SDLK_END: return Key::END;
    case SDLK_HOME: return Key::HOME;
    case SDLK_LEFT: return Key::LEFT;
    case SDLK_UP: return Key::UP;
    case SDLK_RIGHT: return Key::RIGHT;
    case SDLK_DOWN: return Key::DOWN;
    case SDLK_DELETE: return Key::DELETE;
    default: return 0;
    }
}

} // namespace

void WindowEvents::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_WINDOWEVENT: onWindow(event.window); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: onButton(event.button); break;
    case SDL_MOUSEWHEEL: onWheel(event.wheel); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: onKey(event.key); break;
    case SDL_TEXTINPUT: client_.onText(event.text.text); break;
    case SDL_MOUSEMOTION:
        // The position is kept even when no move is reported. In the phone form a mouse without
        // its button down is a finger off the glass, which has no moves.
        pointer_ = window_.toStage(event.motion.x, event.motion.y);
        if (pressed_ || !isPhone())
            point(Action::Move);
        break;
    default: break;
    }
}

void WindowEvents::followFullScreen()
{
    // Comparing states catches every switch, whether it came from setFullScreen or from the
    // desktop.
    if (std::exchange(fullScreen_, window_.isFullScreen()) != window_.isFullScreen())
        client_.onFullScreenChange();
}

void WindowEvents::onWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED: client_.onResize(); break;
    case SDL_WINDOWEVENT_MINIMIZED: setForeground(false); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: setForeground(true); break;
    case SDL_WINDOWEVENT_LEAVE:
        // A drag may run past the window's edge, so no leave is reported while the button is down.
        if (!pressed_ && !isPhone())
            point(Action::Leave);
        break;
    default: break;
    }
}

void WindowEvents::onButton(const SDL_MouseButtonEvent& event)
{
    const bool down = event.state == SDL_PRESSED;
    // Other buttons are turned away before the exchange and leave pressed_ alone. A second press
    // without a release between them is dropped, so downs and ups alternate.
    if (event.button != SDL_BUTTON_LEFT || std::exchange(pressed_, down) == down)
        return;
    pointer_ = window_.toStage(event.x, event.y);
    point(down ? Action::Down : Action::Up);
}

void WindowEvents::onWheel(const SDL_MouseWheelEvent& event)
{
    // One notch scrolls 3 lines. As a pinch it scales by 1.05, two notches by 1.1025, and one
    // notch back by 1 / 1.05, which undoes the first.
    if (!isPhone())
        point(Action::Wheel, event.preciseY * LINES_PER_NOTCH);
    else if (SDL_GetModState() & KMOD_CTRL)
        client_.onPinch(std::pow(PINCH_PER_NOTCH, event.preciseY));
}

void WindowEvents::onKey(const SDL_KeyboardEvent& event)
{
    const KeyInput key{event.state == SDL_PRESSED, codeOf(event.keysym.sym), modifiersOf(event.keysym.mod)};
    // Escape leaves full screen before the client hears of the press, though its release is still
    // passed on.
    if (key.down && key.code == Key::ESCAPE && window_.isFullScreen())
        return window_.setFullScreen(false);
    if (key.code == 0 || client_.onKey(key))
        return;

    // Pasting is left for when the client has not taken the key itself. The modifiers must match
    // exactly, so Ctrl+Shift+V does not paste. The text takes the same way as typed text, and
    // SDL's copy must be freed here.
    if (key.down && key.code == 'V' && key.modifiers == Modifiers{.ctrl = true}) {
        char* text = SDL_GetClipboardText();
        client_.onText(text);
        SDL_free(text);
    }
}

void WindowEvents::point(Action action, double wheel)
{
    // SDL's mouse events carry no modifiers, so the keyboard's present state is asked for.
    client_.onPointer({action, pointer_.x, pointer_.y, isPhone(), wheel, modifiersOf(SDL_GetModState())});
}

void WindowEvents::setForeground(bool foreground)
{
    // Restoring a window may bring several of these events, of which only the first is reported.
    // foreground_ starts as true, so the window's first appearance reports nothing.
    if (std::exchange(foreground_, foreground) != foreground)
        client_.onForeground(foreground);
}

} // namespace glimmora
