/*
 * Feeds hand-made SDL events to WindowEvents and compares what the program hears of them. The
 * fixture is itself the client: its overrides turn each call into a short string in one list,
 * which the tests check in order. A test has to call open before any other helper, as the window
 * and its event handler are empty until then.
 */
#include "backends/native/WindowEvents.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <link.h>

namespace glimmora {
namespace {

using testing::ElementsAre;

/// Keeps the GL drivers that are loaded now until the process ends. Closing a window unloads its driver, and the leak
/// checker could then no longer tell the few bytes that the driver keeps for good from a leak of ours.
void keepGlDrivers()
{
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            if (std::string_view(info->dlpi_name).ends_with("_dri.so"))
                static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
            // Any value other than zero would end the walk at this library.
            return 0;
        },
        &drivers);
    // RTLD_NOLOAD finds a library only if it is loaded already, and RTLD_NODELETE then marks that
    // one to stay, so no handle has to be kept.
    for (const std::string& driver : drivers)
        dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

/// A window that shows nowhere, and a program that notes what it is told.
struct WindowEventsTest : testing::Test, PlatformClient {
    void open(Form form)
    {
        // SDL reads the variable when its video starts, so it is set before the window is made.
        // The drivers are kept last, once the window has brought them in.
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        events.emplace(window.emplace(form), *this);
        keepGlDrivers();
    }

    void move(int x, int y) { events->handle({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    void press(Uint8 button)
    {
        events->handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED}});
    }
    void key(SDL_Keycode key)
    {
        events->handle({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = key}}});
    }
    void tell(Uint8 change) { events->handle({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }

    bool onFrame(double) override { return false; }
    void onResize() override {}
    void onContextChange() override {}
    void onText(std::string_view) override {}
    void onFullScreenChange() override { heard.push_back(fmt::format("full screen {}", window->isFullScreen())); }
    void onForeground(bool foreground) override { heard.push_back(fmt::format("foreground {}", foreground)); }
    void onPinch(double scale) override { heard.emplace_back(scale > 1 ? "spread" : "squeeze"); }
    void onPointer(const PointerInput& input) override
    {
        heard.push_back(fmt::format("{} {:.0f}", input.touch ? "finger" : "mouse", input.x));
    }
    bool onKey(const KeyInput& input) override
    {
        heard.push_back(fmt::format("key {}", input.code));
        return false;
    }

    std::optional<Window> window;
    // Built from the window, so it is declared after it and destroyed before it.
    std::optional<WindowEvents> events;
    std::vector<std::string> heard;
};

TEST_F(WindowEventsTest, OnAPhoneTheMouseIsAFingerAndTheShortSideIs640)
{
    // The move without a button and the right button leave no trace. The left press has no
    // position and gives x = 0. The next move, with the finger down, goes to the full pixel width,
    // which becomes 640. A wheel turn with Ctrl held counts as a pinch.
    open(Form::Phone);
    move(5, 5);
    press(SDL_BUTTON_RIGHT);
    press(SDL_BUTTON_LEFT);
    move(window->size().pixelWidth, 0);
    SDL_SetModState(KMOD_LCTRL);
    events->handle({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 1}});
    SDL_SetModState(KMOD_NONE);
    EXPECT_THAT(heard, ElementsAre("finger 0", "finger 640", "spread"));
}

TEST_F(WindowEventsTest, EscLeavesFullScreenAndOnlyMinimisingLeavesTheForeground)
{
    open(Form::Desktop);
    window->setFullScreen(true);
    // The first turn hears of full screen, and its Esc is used up by leaving it. The second hears
    // that it has ended, so Esc now arrives as key 27. SDLK_w is 119, but the program gets 87, the
    // code of the capital letter.
    for (const SDL_Keycode code : {SDLK_ESCAPE, SDLK_ESCAPE, SDLK_w}) {
        events->followFullScreen();
        key(code);
    }
    for (const Uint8 change :
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED})
        tell(change);
    EXPECT_THAT(heard, ElementsAre("full screen true", "full screen false", "key 27", "key 87", "foreground false",
                                   "foreground true"));
}

} // namespace
} // namespace glimmora
