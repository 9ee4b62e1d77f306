/*
 * Drives an application by hand: step moves time one frame at a time, while input and device
 * changes call the application at once. The clicks, drags and taps are built from press, moveTo
 * and release, which end in point, where the kind of pointer is added. The machine, the frame
 * count and the touch setting belong to this class and not to the application, so they carry over
 * a restart.
 */
#include "support/scripted/ScriptedApp.h"

#include "support/scripted/Files.h"

#include <stdexcept>

namespace glimmora {

using Action = PointerInput::Action;

// The centre is found in the object's own coordinates and then mapped, so it stays the middle when
// the object is moved, scaled or turned.
Place::Place(const DisplayObject& object) : Point(object.localToGlobal(object.localBounds().centre())) {}

// Runs before the pointer is dereferenced, so a search that found nothing ends in an exception
// that a test can report.
const DisplayObject& Place::present(const DisplayObject* object)
{
    if (!object)
        throw std::runtime_error("There is no such object to point at");
    return *object;
}

ScriptedApp::ScriptedApp()
{
    restart();
}

ScriptedApp::~ScriptedApp() = default;

void ScriptedApp::restart()
{
    // The old application is destroyed before the new one is built, so the two never use the
    // machine at the same time.
    application_.emplace(machine);
    gpu().errorChecking = true;
    machine.system().exited = false;
    // The first frame sets the program's clock to 0, so that every later one advances it.
    application_->onFrame(machine.system().elapsedMilliseconds);
}

void ScriptedApp::step(int frames)
{
    ScriptedSurface& surface = machine.surface();
    for (int i = 0; i < frames; ++i) {
        // Computed from the frame count, so rounding errors do not add up: at 60 frames a second,
        // frame 3 is at 50 ms.
        const double now = static_cast<double>(++frames_) * 1000 / FrameClock::FRAME_RATE;
        machine.system().elapsedMilliseconds = now;
        // A wish for full screen is granted only at the start of the next frame, so the program
        // sees a delay between asking and getting it.
        if (surface.fullScreen != surface.fullScreenWanted) {
            surface.fullScreen = surface.fullScreenWanted;
            application_->onFullScreenChange();
        }
        machine.jobs.run();
        application_->onFrame(now);
    }
}

void ScriptedApp::wait(double seconds)
{
    // Part of a frame counts as a whole one: at 60 a second, 0.51 s is 30.6 frames and takes 31.
    // SLACK keeps a tiny rounding error from adding another.
    step(toInt(std::ceil(seconds * FrameClock::FRAME_RATE - FrameClock::SLACK)));
}

bool ScriptedApp::waitUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the first step and again after the last, so a limit of 0
    // seconds tests it once and steps nowhere.
    for (int left = toInt(seconds * FrameClock::FRAME_RATE); !condition(); --left) {
        if (left <= 0)
            return false;
        step();
    }
    return true;
}

void ScriptedApp::point(Action action, Point place, double lines)
{
    application_->onPointer({action, place.x, place.y, touch_, lines});
}

void ScriptedApp::moveTo(Place place)
{
    point(Action::Move, place);
}

void ScriptedApp::press(Place place)
{
    // A finger does not hover, so only a mouse is moved to the place before it goes down.
    if (!touch_)
        moveTo(place);
    point(Action::Down, place);
}

void ScriptedApp::release(Place place)
{
    point(Action::Up, place);
}

void ScriptedApp::click(Place place)
{
    press(place);
    release(place);
}

void ScriptedApp::drag(Place from, Place to, int moves)
{
    press(from);
    // The last move lands on the target itself: four moves from 0 to 100 visit 25, 50, 75 and 100.
    for (int i = 1; i <= moves; ++i) {
        moveTo(from + (to - from) * (static_cast<double>(i) / moves));
        step();
    }
    release(to);
}

void ScriptedApp::tap(Place place)
{
    const bool before = std::exchange(touch_, true);
    click(place);
    touch_ = before;
}

void ScriptedApp::leave()
{
    point(Action::Leave, stage().pointer);
}

void ScriptedApp::wheel(Place place, double lines)
{
    moveTo(place);
    point(Action::Wheel, place, lines);
}

void ScriptedApp::pinch(double scale)
{
    application_->onPinch(scale);
}

bool ScriptedApp::keyDown(unsigned code, Modifiers modifiers)
{
    return application_->onKey({true, code, modifiers});
}

void ScriptedApp::keyUp(unsigned code, Modifiers modifiers)
{
    application_->onKey({false, code, modifiers});
}

bool ScriptedApp::pressKey(unsigned code, Modifiers modifiers)
{
    const bool used = keyDown(code, modifiers);
    keyUp(code, modifiers);
    return used;
}

void ScriptedApp::type(std::string_view text)
{
    application_->onText(text);
}

void ScriptedApp::setSize(SurfaceSize size)
{
    ScriptedSurface& surface = machine.surface();
    surface.extent = size;
    // The context takes the new size before the application hears of it, so what it draws in
    // response fits.
    if (surface.context)
        surface.context->resize(size.pixelWidth, size.pixelHeight);
    application_->onResize();
}

void ScriptedApp::resize(int width, int height, double density)
{
    setSize({toInt(roundHalfUp(width * density)), toInt(roundHalfUp(height * density)), density});
}

void ScriptedApp::usePhone(int pixelWidth, int pixelHeight)
{
    touch_ = true;
    setSize({pixelWidth, pixelHeight, static_cast<double>(std::min(pixelWidth, pixelHeight)) / PHONE_SHORT_SIDE});
}

void ScriptedApp::setForeground(bool foreground)
{
    application_->onForeground(foreground);
}

void ScriptedApp::useGl()
{
    ScriptedSurface& surface = machine.surface();
    if (surface.context)
        return;
    surface.context.emplace(surface.extent.pixelWidth, surface.extent.pixelHeight);
    application_->onContextChange();
}

void ScriptedApp::loseContext()
{
    machine.surface().context.reset();
    application_->onContextChange();
}

Picture ScriptedApp::screen()
{
    // The context must exist before the step, or that frame would leave no pixels to read.
    useGl();
    step();
    return Picture(machine.surface().context->read());
}

void ScriptedApp::savePng(const Picture& picture, const std::string& path)
{
    writeFile(path, machine.codec().encodePng(picture.pixels()));
}

} // namespace glimmora
