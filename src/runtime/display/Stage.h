#pragma once

#include "runtime/core/Run.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Sprite.h"

namespace glimmora {

/// The root of the display list, on black. Its origin is the surface's top-left corner and its content is never scaled.
/// It sends Event::RESIZE, FULL_SCREEN, MOUSE_LEAVE, ACTIVATE and DEACTIVATE, and hears every input event that rises.
class Stage final : public Sprite, public Singleton<Stage> {
public:
    Stage();

    /// In whole units.
    double stageWidth() const;
    double stageHeight() const;
    /// Pixels to one unit.
    double density() const { return size_.density; }
    const SurfaceSize& surfaceSize() const { return size_; }
    /// Takes over the surface's size, and sends RESIZE if that has changed.
    void followSurface();

    bool isFullScreen() const;
    /// A request; FULL_SCREEN follows when it has been granted, and also when the user leaves by Esc.
    void setFullScreen(bool on);

    /// Where the pointer was last seen.
    Point pointer;
    /// Hides the system's pointer while it is over the stage.
    bool pointerHidden = false;

    /// Who gets the keys: none, or an object on the stage. A press gives the focus to its target.
    std::shared_ptr<DisplayObject> focus() const;
    void setFocus(DisplayObject* object);

private:
    SurfaceSize size_;
    std::weak_ptr<DisplayObject> focus_;
};

} // namespace glimmora
