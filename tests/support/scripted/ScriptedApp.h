#pragma once

#include "runtime/app/Application.h"
#include "runtime/picture/Picture.h"
#include "support/scripted/ScriptedPlatform.h"

namespace glimmora {

/// A place on the stage: a point, or the middle of an object.
struct Place : Point {
    Place(double x, double y) : Point{x, y} {}
    Place(Point point) : Point(point) {}
    Place(const DisplayObject& object);
    template <class T>
    Place(const std::shared_ptr<T>& object) : Place(present(object.get()))
    {
    }

private:
    static const DisplayObject& present(const DisplayObject* object);
};

/// The application on a scripted platform, with a hand on its clock and its input.
/// It begins with an empty stage of 1280 × 720 and without a GL context.
class ScriptedApp {
public:
    ScriptedApp();
    ~ScriptedApp();

    ScriptedPlatform machine;

    Application& application() { return *application_; }
    Stage& stage() { return application_->stage(); }
    /// Starts an entry class as a backend would. None if that failed.
    template <class Entry, class... Args>
    std::shared_ptr<Entry> start(Args&&... args)
    {
        std::shared_ptr<Entry> entry;
        application_->start([&] { return entry = make<Entry>(std::forward<Args>(args)...); });
        return entry;
    }
    /// Ends the application and begins another with an empty stage. Let go of the old one's objects first.
    void restart();

    // Time. A frame is a sixtieth of a second; the services deliver before each.
    void step(int frames = 1);
    void wait(double seconds);
    /// Steps until the condition holds, and says whether it did within that many seconds.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double seconds = 60);

    // Input, delivered at once. After usePhone the pointer is a finger.
    void moveTo(Place place);
    void press(Place place);
    void release(Place place);
    void click(Place place);
    /// Takes a frame for each of its moves.
    void drag(Place from, Place to, int moves = 4);
    /// A finger's click, whatever the device.
    void tap(Place place);
    void leave();
    void wheel(Place place, double lines);
    void pinch(double scale);
    /// True if the program used the key.
    bool keyDown(unsigned code, Modifiers modifiers = {});
    void keyUp(unsigned code, Modifiers modifiers = {});
    bool pressKey(unsigned code, Modifiers modifiers = {});
    void type(std::string_view text);

    // The device.
    /// In stage units.
    void resize(int width, int height, double density = 1);
    /// A touch screen of that many pixels, whose short side is PHONE_SHORT_SIDE units.
    void usePhone(int pixelWidth = 640, int pixelHeight = 960);
    void setForeground(bool foreground);

    // Drawing is slow: step as far as possible before asking for it.
    /// From now on frames are drawn, in software. Also restores a lost context.
    void useGl();
    void loseContext();
    /// Draws the next frame, after useGl if need be, and gives the screen's pixels.
    Picture screen();
    void savePng(const Picture& picture, const std::string& path);

private:
    void point(PointerInput::Action action, Point place, double lines = 0);
    void setSize(SurfaceSize size);

    std::optional<Application> application_;
    long frames_ = 0;
    bool touch_ = false;
};

} // namespace glimmora
