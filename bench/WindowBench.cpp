/*
 * Measures two things in a real window that nobody sees: what starting and playing a song costs in
 * time and memory, and how much is drawn while the window is minimised. Each function builds its
 * own UnseenWindow and calls runFor() between its steps, since the frame loop turns only inside
 * that call. What the frames change, such as the draw counter, is read between those stretches.
 */
#include "Benchmarks.h"
#include "Figures.h"
#include "Stopwatch.h"
#include "backends/native/launch/NativePlatform.h"
#include "desktop/MainDesktop.h"
#include "runtime/app/Application.h"

#include <fmt/format.h>

#include <thread>

namespace glimmora {
namespace {

using namespace std::chrono_literals;

/// The real backend and its frame loop, in a window that shows nowhere and without a sound to be heard.
struct UnseenWindow {
    // The variables must be set before SDL starts, so this runs as an argument to the platform's
    // own constructor.
    static Options unseen()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
        return {};
    }

    // run() holds this thread, so a second one sleeps and then pushes the quit event that ends the
    // loop. The jthread joins as it goes out of scope, so no closer outlives its call.
    void runFor(std::chrono::milliseconds time)
    {
        const std::jthread closer([time] {
            std::this_thread::sleep_for(time);
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        });
        platform.run(application);
    }

    NativePlatform platform{Form::Desktop, unseen()};
    Application application{platform};
};

} // namespace

void measureSong()
{
    constexpr double BUFFER_TIME = 1000;
    const std::string song = "assets/music/AR-Amber Mile.mp3";
    printHeading("A song in the window");
    UnseenWindow window;
    Mixer& mixer = window.platform.mixer();
    // Gives the start-up time to pass before the heap is read.
    window.runFor(200ms);

    Stopwatch calls;
    std::unique_ptr<Sound> sound;
    std::shared_ptr<SoundChannel> channel;
    const double before = heapInUse();
    calls.time([&] { sound = mixer.stream(song, BUFFER_TIME); });
    window.runFor(500ms);
    calls.time([&] { channel = sound->play(0, 1, {}); });
    window.runFor(3s);
    // A song that never moved would still give figures, and they would say nothing.
    if (!channel || channel->position() <= 0)
        throw std::runtime_error(song + " does not play: " + sound->error());

    printFigure({"the longer of the calls that start it", calls.longest(), "ms", {}, "a frame has 16.7"});
    printFigure({"memory while it plays",
                 heapInUse() - before,
                 "MB",
                 {},
                 fmt::format("for {:.0f} s of music", sound->length() / 1000)});
}

void measureMinimised()
{
    printHeading("Draw calls in two seconds");
    UnseenWindow window;
    // The start-up's spinner turns all the while.
    window.application.start([] { return make<MainDesktop>(); });
    window.runFor(2s);
    const int shown = gpu().counters.draws;

    // A frame that is due may come before the event is seen.
    int before = 0;
    Stage& stage = window.application.stage();
    stage.on(Event::DEACTIVATE, &stage, [&] { before = gpu().counters.draws; });
    SDL_Event minimise{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&minimise);
    window.runFor(2s);
    printFigure({"a minimised window", static_cast<double>(gpu().counters.draws - before), "", 0,
                 fmt::format("{} while shown", shown)});
}

} // namespace glimmora
