/*
 * Opens the SDL window with its OpenGL ES 3 context and converts between window coordinates,
 * drawable pixels and the stage. Members are built in the order of their declaration, so video_
 * starts SDL before the window exists and shuts it down after the cursors, the context and the
 * window are gone. Sizes and densities are asked of SDL at each call, so they follow a resized
 * window or a change of display.
 */
#include "backends/native/Window.h"

#include "runtime/core/Numbers.h"

#include <stdexcept>
#include <utility>

namespace glimmora {

namespace {

constexpr SDL_Point DESKTOP_SIZE{1280, 720}, PHONE_SIZE{640, 960};
constexpr int MIN_SIDE = 240;
constexpr int TITLE_BAR = 40; ///< left free above a window that has to shrink

constexpr std::pair<SDL_GLattr, int> CONTEXT[] = {
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    {SDL_GL_DEPTH_SIZE, 24},
    {SDL_GL_STENCIL_SIZE, 8},
};

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + " (" + SDL_GetError() + ").");
}

SDL_Point fitOnScreen(SDL_Point size)
{
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0 || (size.x <= screen.w && size.y <= screen.h))
        return size;
    // The smaller factor keeps the proportions. A 640 by 960 window on a usable area of 1366 by
    // 760 gets min(2.13, 720 / 960) = 0.75, and so 480 by 720.
    const double scale = std::min(1.0 * screen.w / size.x, 1.0 * (screen.h - TITLE_BAR) / size.y);
    return {toInt(size.x * scale), toInt(size.y * scale)};
}

} // namespace

Window::Video::Video()
{
    // SDL reads this when video starts. Without it SDL would keep the screen saver off from the
    // beginning.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("Glimmora needs a display to open its window on");

    // Without a display SDL falls back on a driver that shows nothing. That is fine only when it was asked for.
    if (!SDL_getenv("SDL_VIDEODRIVER") && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
        // The destructor does not run for an object whose constructor throws, so SDL has to be
        // shut down here.
        SDL_Quit();
        throw std::runtime_error("Glimmora needs a display to open its window on.");
    }
}

Window::Video::~Video()
{
    SDL_Quit();
}

Window::Window(Form form) : form_(form)
{
    // SDL chooses the window's pixel format from these, so they must be set before the window is
    // created.
    for (const auto& [attribute, value] : CONTEXT)
        SDL_GL_SetAttribute(attribute, value);

    const SDL_Point size = fitOnScreen(form == Form::Phone ? PHONE_SIZE : DESKTOP_SIZE);
    window_.reset(SDL_CreateWindow("Glimmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_)
        context_.reset(SDL_GL_CreateContext(window_.get()));
    // A window that failed leaves the context null too, so one test covers both, and SDL's own
    // message tells them apart.
    if (!context_)
        fail("Glimmora needs OpenGL ES 3, which this machine's graphics driver does not offer");

    SDL_SetWindowMinimumSize(window_.get(), MIN_SIDE, MIN_SIDE);
    SDL_GL_SetSwapInterval(1);
    cursors_[Cursor::Arrow].reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
    cursors_[Cursor::Hand].reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    cursors_[Cursor::Text].reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_IBEAM));
}

double Window::displayDensity() const
{
    int width = 1, pixelWidth = 1;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    SDL_GL_GetDrawableSize(window_.get(), &pixelWidth, nullptr);
    // A window 1280 wide with 2560 drawable pixels gives 2.
    return 1.0 * pixelWidth / width;
}

SurfaceSize Window::size() const
{
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return surfaceSize(form_, width, height, displayDensity());
}

Point Window::toStage(int x, int y) const
{
    // Goes to drawable pixels first and then to stage units. With a display density of 2 and a
    // surface density of 4, x = 100 becomes 50.
    return Point{1.0 * x, 1.0 * y} * (displayDensity() / size().density);
}

void Window::present()
{
    SDL_GL_SwapWindow(window_.get());
}

void Window::setCursor(Cursor cursor)
{
    if (std::exchange(cursor_, cursor) == cursor)
        return;
    SDL_ShowCursor(cursor != Cursor::Hidden);
    // Hidden has no cursor of its own, so the map yields null, for which SDL only redraws the
    // current one.
    SDL_SetCursor(cursors_[cursor].get());
}

bool Window::isFullScreen() const
{
    return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
}

void Window::setFullScreen(bool on)
{
    // The desktop kind of full screen keeps the display's resolution instead of switching its
    // mode.
    SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

} // namespace glimmora
