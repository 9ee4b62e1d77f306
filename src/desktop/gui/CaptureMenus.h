#pragma once

#include "runtime/display/Sprite.h"

namespace glimmora {

class GlimmoraImageCaptureUI;

/// The lifestyles' capture menus, all ending at the origin's x, of which at most one shows.
/// It passes on their NavigationEvent::VISUALIZE, and their clicks rise through it.
class CaptureMenus : public Sprite {
public:
    CaptureMenus();

    void show(int lifestyle, double delay = 0);
    void hide();
    void removeCamera();
    void updateHighlightColour(Rgb colour);

private:
    std::vector<std::shared_ptr<GlimmoraImageCaptureUI>> visualizeArray_;
};

} // namespace glimmora
