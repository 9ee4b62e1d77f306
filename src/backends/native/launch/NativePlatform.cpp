/*
 * Starts the native platform and runs its frame loop. The constructor loads the built-in files
 * before it opens the window, so a missing file throws with no window shown. run() then divides
 * its single thread between input, jobs and frames, and drops to a slower beat without frames
 * while the window is in the background.
 */
#include "backends/native/launch/NativePlatform.h"

#include "backends/native/WindowEvents.h"
#include "runtime/core/FrameClock.h"
#include "runtime/core/Numbers.h"

#include <chrono>

namespace glimmora {

namespace fs = std::filesystem;

namespace {

constexpr double FRAME = 1000 / FrameClock::FRAME_RATE;
/// Milliseconds between the services' turns while the window is minimised.
constexpr double BACKGROUND_BEAT = 100;

double now()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The program is build/<preset>/bin/<name>, and the application folder build/site.
fs::path applicationFolder()
{
    return (fs::read_symlink("/proc/self/exe").parent_path() / "../../site").lexically_normal();
}

std::vector<Bytes> readBuiltIn(const LocalFiles& files)
{
    std::vector<Bytes> contents;
    // builtIn() uses the BuiltIn value as an index into this list, so the paths must stand in the
    // order of that enum.
    for (const char* path : BUILT_IN_PATHS) {
        auto content = LocalFiles::read(files.resolve(path).value_or(""));
        if (!content)
            throw std::runtime_error("Glimmora cannot read " + (applicationFolder() / path).string() +
                                     ". Build it with ./run --build-only.");
        contents.push_back(std::move(*content));
    }
    return contents;
}

} // namespace

NativePlatform::NativePlatform(Form form, Options options)
    : options_(std::move(options)), files_(applicationFolder()), builtIn_(readBuiltIn(files_)), window_(form)
{
}

void NativePlatform::run(PlatformClient& client)
{
    WindowEvents events(window_, client);
    for (double due = now(); !system_.exiting();) {
        // Sleeps until the next frame, and wakes for input.
        if (SDL_Event event; SDL_WaitEventTimeout(&event, std::max(0, toInt(due - now())))) {
            if (event.type == SDL_QUIT)
                return;
            events.handle(event);
            // Back to the wait, so that queued input is handled before the next frame and an exit
            // is noticed.
            continue;
        }

        events.followFullScreen();
        jobs_.run();

        const double time = now();
        if (!events.inForeground()) {
            due = time + BACKGROUND_BEAT;
            continue;
        }
        if (client.onFrame(time))
            window_.present();
        // A small delay does not shift the rhythm, and a long one is not made up for. If FRAME
        // were 20, a frame due at 100 but reached at 105 would put the next at 120, and one
        // reached at 150 would put it at 170.
        due = (time - due < FRAME ? due : time) + FRAME;
    }
}

} // namespace glimmora
