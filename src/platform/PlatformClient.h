#pragma once

#include "platform/Input.h"

#include <string_view>

namespace glimmora {

/// What a backend tells the program. Every call comes on the program's one thread, and none throws.
class PlatformClient {
public:
    virtual ~PlatformClient() = default;

    /// The display is ready for a frame; `milliseconds` is a steady clock. True if there is a new picture to present.
    virtual bool onFrame(double milliseconds) = 0;
    /// The surface has a new size or density, or has lost its picture.
    virtual void onResize() = 0;
    virtual void onFullScreenChange() = 0;
    /// Surface::hasContext has changed.
    virtual void onContextChange() = 0;
    /// The page was hidden or the window minimised (false), or it is back (true).
    virtual void onForeground(bool foreground) = 0;

    virtual void onPointer(const PointerInput& input) = 0;
    /// `scale` is the distance between the fingers over what it was at the last report.
    virtual void onPinch(double scale) = 0;
    /// True if the program used the key, so that the browser should not.
    virtual bool onKey(const KeyInput& input) = 0;
    /// Typed or pasted text, in UTF-8.
    virtual void onText(std::string_view text) = 0;
};

} // namespace glimmora
