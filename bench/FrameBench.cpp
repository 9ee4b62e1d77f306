/*
 * Measures whole desktop frames through a scripted visit: at rest, during a lifestyle change,
 * while a slider is dragged, and after the visualiser is disabled. Steady frames are set against
 * BareParticles, which replays the same particles, and against the program's own work with no GL
 * context current. The other topics compare the program with itself, before and after or longest
 * and median. Frames that are timed whole end in glFinish(), so the renderer's work counts too.
 */
#include "BareParticles.h"
#include "Benchmarks.h"
#include "Figures.h"
#include "Stopwatch.h"
#include "Visit.h"
#include "engine/tuning/bound/VisHSlider.h"
#include "foundation/config/Lifestyle.h"
#include "support/Finding.h"

#include <EGL/egl.h>
#include <fmt/format.h>

namespace glimmora {
namespace {

/// The particle layers fade only in frames that are drawn.
constexpr int FRAMES_TO_FADE = 11;
/// From the click until the headphones, the background and the songs have all changed.
constexpr int FRAMES_OF_A_CHANGE = 180;

/// While this lasts no context is current, so that the program's GL calls return at once. It must make nothing new.
class WithoutDriver {
public:
    WithoutDriver() { eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT); }
    // The same surface serves for drawing and reading, as it did in the context that was current
    // before.
    ~WithoutDriver() { eglMakeCurrent(display_, surface_, surface_, context_); }

private:
    // These initialisers run before the constructor's body, so they still see the context that the
    // body then releases.
    EGLDisplay display_ = eglGetCurrentDisplay();
    EGLSurface surface_ = eglGetCurrentSurface(EGL_DRAW);
    EGLContext context_ = eglGetCurrentContext();
};

struct SteadyFrame {
    Stopwatch whole, bare, own;
};

SteadyFrame timeSteadyFrame(Visit& visit, double quality)
{
    visit.setQuality(quality);
    // Has to follow setQuality(), since the constructor captures the particles as the view draws
    // them at that moment.
    BareParticles particles(*visit.shell().particleFieldManager, *visit.shell().view);
    SteadyFrame times;
    for (int lap = 0; lap < LAPS; ++lap) {
        times.whole.time([&] { visit.frame(); });
        times.bare.time([&] { particles.draw(); });
        // Lives until the end of the lap, so the context is current again before the next lap's
        // visit.frame().
        const WithoutDriver without;
        times.own.time([&] { visit.step(); });
    }
    return times;
}

} // namespace

void measureSteadyFrames()
{
    Visit visit;
    std::vector<Figure> shares;
    printHeading("A whole desktop frame, against its particles drawn by bare GL calls");
    for (int lifestyle = 0; lifestyle < LIFESTYLE_COUNT; ++lifestyle) {
        // The first lifestyle is measured as the visit finds it. For a later one, the 360 steps of
        // the change run between loseContext() and useGl(), and the steps for the fade follow
        // useGl(), because the layers need drawn frames to fade. Capturing earlier would freeze
        // layers that are half faded.
        if (lifestyle > 0) {
            visit.setQuality(0);
            visit.loseContext();
            visit.pick(lifestyle);
            visit.leave();
            visit.step(2 * FRAMES_OF_A_CHANGE);
            visit.useGl();
            visit.step(FRAMES_TO_FADE);
        }
        // The yardstick draws the particles of one moment, so the program must stay in that moment too.
        visit.shell().renderer->pauseEffects = true;
        const SteadyFrame lowest = timeSteadyFrame(visit, 0), highest = timeSteadyFrame(visit, 1);
        visit.shell().renderer->pauseEffects = false;

        const std::string name(lifestyleAt(lifestyle).key);
        printRatio(name + ", lowest quality", lowest.whole.median(), lowest.bare.median(), 1.5);
        printRatio(name + ", highest quality", highest.whole.median(), highest.bare.median(), 1.2);
        // The share of the whole frame in percent: 0.5 ms out of 20 ms is 2.5, within the limit of
        // 5. The shares are gathered here and printed later under a heading of their own.
        shares.push_back({name, 100 * lowest.own.median() / lowest.whole.median(), "%", 5,
                          fmt::format("{:.2f} ms", lowest.own.median())});
    }
    printHeading("The program's own work in that frame, outside the GL driver, at the lowest quality");
    std::ranges::for_each(shares, printFigure);
}

void measureLifestyleChanges()
{
    constexpr int RUNS = 2;
    // The last change leads back to the start, where nothing is left to load.
    std::array<Stopwatch, LIFESTYLE_COUNT> changes;
    printHeading("The longest frame of a lifestyle change, against its median frame, at the lowest quality");
    for (int run = 0; run < RUNS; ++run) {
        Visit visit;
        for (int change = 0; change < LIFESTYLE_COUNT; ++change) {
            Stopwatch frames;
            // The click belongs to the first lap, so whatever work it sets off at once counts
            // towards the longest frame.
            frames.time([&] {
                visit.pick((change + 1) % LIFESTYLE_COUNT);
                visit.frame();
            });
            // Starts at 1 because the click's frame was the first lap. Every run thus has 180
            // laps, and keepQuicker() can match them one to one.
            for (int frame = 1; frame < FRAMES_OF_A_CHANGE; ++frame)
                frames.time([&] { visit.frame(); });
            changes[change].keepQuicker(frames);
        }
    }
    for (int change = 0; change < LIFESTYLE_COUNT; ++change) {
        const int to = (change + 1) % LIFESTYLE_COUNT;
        printRatio(fmt::format("to {}, {}", lifestyleAt(to).key, to > 0 ? "loaded on the way" : "loaded before"),
                   changes[change].longest(), changes[change].median(), 3);
    }
}

void measureSliderDrag()
{
    constexpr int MOVES = 100;
    printHeading("Dragging a sampling slider of the tuning panel from end to end");
    Visit visit;
    for (const std::string_view label : {"particle size variation", "stripes"}) {
        const auto sliders = findAll<VisHSlider>();
        VisHSlider& slider = **std::ranges::find(sliders, label, &VisHSlider::labelText);
        // Stops as soon as the slider is shown, so the second one needs no key press if the panel
        // already shows it.
        for (int press = 0; press < 3 && !isShown(slider); ++press)
            visit.pressKey(Key::TAB);
        // A share of the slider's width as a point on the stage: 0.5 on a slider 200 wide is 100
        // from its left edge. It is worked out anew at each call, so it follows the slider if that
        // moves.
        const auto along = [&](double share) { return slider.localToGlobal({share * slider.width(), 5}); };

        Stopwatch before, during, after;
        // The button is already down during the laps of "before", so these differ from the drag
        // only in that the pointer rests.
        visit.press(along(0.01));
        for (int lap = 0; lap < LAPS; ++lap)
            before.time([&] { visit.frame(); });
        const double heap = heapInUse();
        double heapHalfway = 0;
        for (int move = 1; move <= MOVES; ++move) {
            during.time([&] {
                // The factor 1.0 keeps the division from being done in integers, which would give
                // 0 for every move but the last.
                visit.moveTo(along(1.0 * move / MOVES));
                visit.frame();
            });
            // Compared with the final figure, this tells growth that goes on with every move from
            // memory that is taken once and kept.
            if (move == MOVES / 2)
                heapHalfway = heapInUse();
        }
        visit.release(along(1));
        // A frame at the far end draws more particles for some sliders, whether or not it is dragged there.
        for (int lap = 0; lap < LAPS; ++lap)
            after.time([&] { visit.frame(); });
        printRatio(fmt::format("{}: a frame", label), during.median(), before.median(), {});
        printRatio(fmt::format("{}: against the end", label), during.median(), after.median(), {});
        printFigure({fmt::format("{}: memory kept", label),
                     heapInUse() - heap,
                     "MB",
                     {},
                     fmt::format("after {} moves, to {}; {:.1f} after {}", MOVES, slider.value(), heapHalfway - heap,
                                 MOVES / 2)});
    }
}

void measureDisabled()
{
    printHeading("Draw calls in two seconds");
    Visit visit;
    // The counter runs on for the whole visit, so the draws are the difference across the wait.
    const auto drawsInTwoSeconds = [&] {
        const int before = gpu().counters.draws;
        visit.wait(2);
        return static_cast<double>(gpu().counters.draws - before);
    };
    const double enabled = drawsInTwoSeconds();
    // The interface is in the middle of its transitions.
    visit.pick(1);
    visit.machine.page->invoke("disableVisualizer");
    // With a limit of 0, a single draw call after disabling is reported as over. The count while
    // enabled shows that the counter does move.
    printFigure({"a disabled visualiser", drawsInTwoSeconds(), "", 0, fmt::format("{} while enabled", enabled)});
}

} // namespace glimmora
