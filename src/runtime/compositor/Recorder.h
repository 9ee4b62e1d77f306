#pragma once

#include "runtime/compositor/ListPainter.h"

namespace glimmora {

class DisplayObject;
class Stage;

/// Writes down what the display list shows, leaving out all that cannot be seen.
class Recorder {
public:
    DrawList record(const Stage& stage);

private:
    // Each of these deals with one aspect of an object, and leaves the rest to those below it.
    void recordObject(const DisplayObject& object, Placement placement, DrawList& list);
    void recordMasked(const DisplayObject& object, const Placement& placement, DrawList& list);
    void recordFiltered(const DisplayObject& object, const Placement& placement, DrawList& list);
    void recordContent(const DisplayObject& object, const Placement& placement, DrawList& list);

    double density_ = 1;
    PolygonCache polygons_;
};

} // namespace glimmora
