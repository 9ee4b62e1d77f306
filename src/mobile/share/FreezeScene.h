#pragma once

namespace glimmora {

/// Holds the effects and the camera still for a snapshot, or lets them run again.
void freezeScene(bool frozen);

} // namespace glimmora
