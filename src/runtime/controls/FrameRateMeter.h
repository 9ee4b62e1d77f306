#pragma once

#include "runtime/controls/Label.h"

namespace glimmora {

/// Counts frames, visible or not, and shows their rate once a second.
class FrameRateMeter : public Label {
public:
    FrameRateMeter();

    /// Whole frames a second in the latest measurement; 0 before the first.
    int fps() const { return fps_; }

private:
    void countFrame();

    double since_;
    int frames_ = 0;
    int fps_ = 0;
};

} // namespace glimmora
