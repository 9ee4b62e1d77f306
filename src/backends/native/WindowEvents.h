#pragma once

#include "backends/native/Window.h"
#include "platform/PlatformClient.h"

namespace glimmora {

/// Turns SDL's events into reports to the program. In the phone form the mouse is a finger, and Ctrl+wheel a pinch.
class WindowEvents {
public:
    WindowEvents(Window& window, PlatformClient& client) : window_(window), client_(client) {}

    void handle(const SDL_Event& event);
    /// SDL has no event for it, so this is called before every frame.
    void followFullScreen();
    bool inForeground() const { return foreground_; }

private:
    void onWindow(const SDL_WindowEvent& event);
    void onButton(const SDL_MouseButtonEvent& event);
    void onWheel(const SDL_MouseWheelEvent& event);
    void onKey(const SDL_KeyboardEvent& event);
    void point(PointerInput::Action action, double wheel = 0);
    void setForeground(bool foreground);
    bool isPhone() const { return window_.form() == Form::Phone; }

    Window& window_;
    PlatformClient& client_;
    Point pointer_;
    bool pressed_ = false;
    bool foreground_ = true;
    bool fullScreen_ = false;
};

} // namespace glimmora
