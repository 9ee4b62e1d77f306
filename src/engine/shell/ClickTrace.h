#pragma once

#include "runtime/display/InputEvents.h"

namespace glimmora {

/// Traces the class and the name of what was clicked, and of everything that it lies in below the stage.
void traceClick(const MouseEvent& click);

} // namespace glimmora
