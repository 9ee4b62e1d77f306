#pragma once

#include "runtime/display/Sprite.h"

namespace glimmora {

class IconButtonCamera;
class TextField;

/// Snapshot mode: the pointer becomes a camera. A click anywhere freezes the scene, and a moment later sends
/// NavigationEvent::TAKE_A_SNAPSHOT.
class CaptureModule : public Sprite {
public:
    CaptureModule();

    /// Takes the pointer at once; only the hint waits.
    void animateIn(double delay = 0);
    void animateOut(double delay = 0);
    void resize(double width, double height);

private:
    void onEnter();
    void onLeave();
    void followPointer();
    void onClick();

    std::shared_ptr<Sprite> hitArea_;
    std::shared_ptr<TextField> hint_;
    std::shared_ptr<IconButtonCamera> camera_;
};

} // namespace glimmora
