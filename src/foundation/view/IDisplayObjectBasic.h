#pragma once

#include "runtime/display/DisplayObject.h"

namespace glimmora {

/// The base of interfaces that only a display object may implement. Implementing it takes no code.
class IDisplayObjectBasic {
public:
    virtual ~IDisplayObjectBasic() = default;

    /// The object behind the interface, for its place, size, visibility, bounds and events: `icon->display().setX(8)`.
    DisplayObject& display() { return dynamic_cast<DisplayObject&>(*this); }
    const DisplayObject& display() const { return dynamic_cast<const DisplayObject&>(*this); }
};

} // namespace glimmora
