#pragma once

#include "capture/alignment/Stencil.h"
#include "engine/shell/CustomVoxelEvent.h"
#include "support/Colours.h"
#include "toolkit/ToolkitTest.h"

namespace glimmora {

inline constexpr Rgb YELLOW = 0xFFFF00;

/// The colours of a picture's quarters: top left, top right, bottom left, bottom right.
using Quarters = std::array<Rgb, 4>;
inline constexpr Quarters UPRIGHT{RED, GREEN, BLUE, YELLOW}, MIRRORED{GREEN, RED, YELLOW, BLUE};

/// An application with the widgets' art and texts, and with what it takes to follow a picture through a capture.
class FaceTest : public ToolkitTest {
protected:
    static std::shared_ptr<Picture> testCard(int width, int height, const Quarters& colours = UPRIGHT)
    {
        auto card = std::make_shared<Picture>(width, height);
        for (int i = 0; i < 4; ++i)
            card->copyFrom(Picture(width / 2, height / 2, Picture::OPAQUE | colours[i]), i % 2 * width / 2,
                           i / 2 * height / 2);
        return card;
    }

    static Quarters quartersOf(const Picture& picture)
    {
        const auto at = [&](int x, int y) {
            return picture.pixel(x * picture.width() / 4, y * picture.height() / 4) & WHITE;
        };
        return {at(1, 1), at(3, 1), at(1, 3), at(3, 3)};
    }

    Bytes png(const Picture& picture) { return machine.codec().encodePng(picture.pixels()); }

    /// Where a point of the template lies on the stage.
    static Point onStencil(Point point) { return find<Stencil>()->localToGlobal(point); }

    ScriptedCameras& cameras() { return machine.cameras(); }
    void plugIn(const Picture& frame) { cameras().devices.push_back({.frame = frame.pixels()}); }

    /// Gives the settings what the phone's entry does.
    void becomePhone(int width = 640, int height = 960);
};

} // namespace glimmora
