#pragma once

namespace glimmora {

struct ButtonTimeOut {
    /// The seconds between a tap and the action that it starts, in which the tap's glow can be seen.
    static constexpr double DELAY = 0.5;
};

} // namespace glimmora
