#pragma once

#include "runtime/display/Sprite.h"

namespace glimmora {

/// A little of everything that the compositor draws. A click on its button slides a marker across, for good.
class TestScene : public Sprite {
public:
    static constexpr int WIDTH = 640, HEIGHT = 400;
    static constexpr Rect BUTTON{20, 340, 120, 40};
    static constexpr Point MARKER_START{180, 360}, MARKER_END{600, 360};
    static constexpr Rgb MARKER_COLOUR = 0xFF8400;
    static constexpr double SLIDE_SECONDS = 0.3;

    TestScene();

private:
    void addText();
    void addShapes();
    void addMasks();
    void addFilters();
    void addButton();
};

} // namespace glimmora
