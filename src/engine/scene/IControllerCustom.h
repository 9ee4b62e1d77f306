#pragma once

namespace glimmora {

/// Moves a camera from frame to frame while it is active.
class IControllerCustom {
public:
    virtual ~IControllerCustom() = default;

    virtual void onEnterFrame() = 0;
    void enable() { setActive(true); }
    void disable() { setActive(false); }
    /// False freezes the camera where it is.
    virtual void setActive(bool active) = 0;
    virtual bool active() const = 0;
};

} // namespace glimmora
