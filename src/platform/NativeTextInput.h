#pragma once

#include "platform/Pending.h"

#include <cstdint>
#include <functional>
#include <string>

namespace glimmora {

/// A line of text that the device itself edits, so that a phone opens its keyboard for it. It lies over everything
/// that the program draws, in the built-in book face. It starts hidden, and destroying it takes it away.
class NativeTextInput : public Pending {
public:
    struct Settings {
        std::string name; ///< for a screen reader
        bool allCapitals = false;
        std::string returnKeyLabel = "enter"; ///< "enter", "done", "go", "search" or "send"
    };

    /// Lengths are in the surface's pixels. Capitals sit in the middle of the height.
    struct Look {
        bool visible = false; ///< hiding it takes the focus away
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        double fontSize = 0;
        std::uint32_t colour = 0; ///< 0xRRGGBB

        bool operator==(const Look&) const = default;
    };

    /// They come at once, like other input. The program's own setText is no change.
    struct Handlers {
        std::function<void(std::string text)> onChange;
        std::function<void(bool focused)> onFocus;
        std::function<void(unsigned keyCode)> onKeyUp;
    };

    virtual void setText(const std::string& text) = 0;
    virtual void setLook(const Look& look) = 0;
};

} // namespace glimmora
