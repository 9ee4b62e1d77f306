/*
 * Passes the platform's reports on to the stage as events, and draws when a frame is due. Resizes,
 * context changes and frames meet in the compositor, which remembers what is on show: the first
 * two make it forget that, so that the next draw cannot be skipped as unchanged.
 */
#include "runtime/app/Application.h"

#include "platform/System.h"
#include "runtime/compositor/Compositor.h"
#include "runtime/core/Random.h"
#include "runtime/core/Requests.h"

namespace glimmora {

Application::Application(Platform& platform)
    : gpu_(platform.surface()), run_(platform), compositor_(std::make_unique<Compositor>()), stage_(make<Stage>()),
      pointer_(*stage_)
{
    seedRandom(platform.system().entropy());
}

Application::~Application() = default;

void Application::start(const Entry& entry)
{
    Callback<>(stage_.get(), [&] { stage_->addChild(entry()); })();
}

bool Application::onFrame(double milliseconds)
{
    if (!clock_.tick(milliseconds))
        return false;
    pointer_.refresh();
    dropAbandonedRequests();

    bool drawn = false;
    // `drawn` is false beforehand, so a draw that breaks off reports no new picture.
    Callback<>(stage_.get(), [&] { drawn = compositor_->draw(*stage_); })();
    if (gpu_.errorChecking)
        gpu_.reportErrors();
    return drawn;
}

void Application::onResize()
{
    compositor_->invalidate();
    stage_->followSurface();
}

void Application::onFullScreenChange()
{
    stage_->emit(Event::FULL_SCREEN);
}

void Application::onContextChange()
{
    gpu_.followContext();
    compositor_ = std::make_unique<Compositor>();
}

void Application::onForeground(bool foreground)
{
    stage_->emit(foreground ? Event::ACTIVATE : Event::DEACTIVATE);
}

void Application::onPointer(const PointerInput& input)
{
    pointer_.handle(input);
}

void Application::onPinch(double scale)
{
    stage_->emit(GestureEvent::GESTURE_ZOOM, scale);
}

bool Application::onKey(const KeyInput& input)
{
    // Keys go to the focused object, or else to the stage. `emit` answers false where the key was
    // used, the reverse of what is returned here.
    const std::shared_ptr<DisplayObject> target = stage_->focus() ? stage_->focus() : stage_;
    return !target->emit(input.down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, input.code, input.modifiers);
}

void Application::onText(std::string_view text)
{
    // Unlike a key, text is dropped when nothing has the focus.
    if (const auto target = stage_->focus())
        target->emit(TextEvent::TEXT_INPUT, std::string(text));
}

} // namespace glimmora
