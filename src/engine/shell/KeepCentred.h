#pragma once

#include "runtime/display/Stage.h"

namespace glimmora {

/// Puts the object's origin in the middle of the stage, now and after every resize, until `stage.off(&object)`.
inline void keepCentred(DisplayObject& object, Stage& stage)
{
    const auto centre = [&object, &stage] { object.setPosition(stage.stageWidth() / 2, stage.stageHeight() / 2); };
    stage.on(Event::RESIZE, &object, centre);
    centre();
}

} // namespace glimmora
