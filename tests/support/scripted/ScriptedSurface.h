#pragma once

#include "platform/Surface.h"
#include "support/scripted/SoftwareContext.h"

namespace glimmora {

/// A screen that draws nothing until it is given a context.
class ScriptedSurface final : public Surface {
public:
    SurfaceSize extent{1280, 720, 1};
    std::optional<SoftwareContext> context;
    Cursor cursor = Cursor::Arrow;
    bool fullScreen = false;
    /// What the program asked for last. It is granted before the next frame.
    bool fullScreenWanted = false;

    SurfaceSize size() const override { return extent; }
    bool hasContext() const override { return context.has_value(); }
    void setCursor(Cursor shape) override { cursor = shape; }
    bool isFullScreen() const override { return fullScreen; }
    void setFullScreen(bool on) override { fullScreenWanted = on; }
};

} // namespace glimmora
