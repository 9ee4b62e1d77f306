#pragma once

#include "platform/PlatformClient.h"
#include "runtime/core/FrameClock.h"
#include "runtime/display/PointerRouter.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/Gpu.h"
#include "runtime/tween/Tweener.h"

namespace glimmora {

class Compositor;

/// The running program, as a backend sees it: it turns the platform's reports into frames and events.
/// Destroying it ends everything that the program made, after which another one can start.
class Application final : public PlatformClient {
public:
    /// Makes the display object at the root of a build, such as its entry class.
    using Entry = std::function<std::shared_ptr<DisplayObject>()>;

    explicit Application(Platform& platform);
    ~Application() override;

    /// Puts the entry on the stage. A failure is reported like that of any handler.
    void start(const Entry& entry);
    Stage& stage() { return *stage_; }

    bool onFrame(double milliseconds) override;
    void onResize() override;
    void onFullScreenChange() override;
    void onContextChange() override;
    void onForeground(bool foreground) override;
    void onPointer(const PointerInput& input) override;
    void onPinch(double scale) override;
    bool onKey(const KeyInput& input) override;
    void onText(std::string_view text) override;

private:
    // In the order in which they depend on each other.
    FrameClock clock_;
    Tweener tweener_;
    Gpu gpu_;
    Run run_;
    std::unique_ptr<Compositor> compositor_;
    std::shared_ptr<Stage> stage_;
    PointerRouter pointer_;
};

} // namespace glimmora
