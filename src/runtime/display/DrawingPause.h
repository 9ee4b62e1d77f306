#pragma once

#include "runtime/core/Run.h"

namespace glimmora {

/// While one exists the program goes on, but the surface keeps its picture. It is drawn only if it has lost that.
class DrawingPause : public Singleton<DrawingPause> {
public:
    DrawingPause() : Singleton(this) {}
};

} // namespace glimmora
