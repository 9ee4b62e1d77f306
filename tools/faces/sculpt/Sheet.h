#pragma once

#include "faces/sculpt/Shapes.h"

namespace glimmora::tools {

/// One real for every place of a head seen from the front. Places are in millimetres from the point between the
/// pupils, x to the right and y up.
class Sheet {
public:
    static constexpr float LEFT = -100, RIGHT = 100, BOTTOM = -160, TOP = 128;
    static constexpr float STEP = 0.4f;

    /// Zero everywhere.
    Sheet();
    /// `value(place)` everywhere; it is called from several threads.
    explicit Sheet(const std::function<float(vec2)>& value);

    /// Visits the place of every cell, from several threads.
    static void forEachPlace(const std::function<void(vec2)>& visit);

    /// The cell nearest to the place.
    float& cell(vec2 place);
    /// The value between cells; outside the sheet, that of its edge.
    float operator()(vec2 place) const;
    /// The rise per millimetre along x and y.
    vec2 slope(vec2 place) const;
    /// A copy under a Gaussian blur of that deviation.
    Sheet blurred(float millimetres) const;

private:
    std::vector<float> cells_;
};

} // namespace glimmora::tools
