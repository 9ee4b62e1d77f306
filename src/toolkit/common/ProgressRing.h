#pragma once

#include "runtime/display/Sprite.h"

namespace glimmora {

/// Fills a sector, clockwise from the angle `rotation` over that share of a turn, of a regular polygon whose sides
/// touch the circle of that radius.
void drawPieMask(Graphics& graphics, double percentage, double radius = 50, double x = 0, double y = 0,
                 double rotation = 0, int sides = 6);

/// The dial of a play button: a grey ring, over which a glowing one is uncovered clockwise from 12 o'clock.
class ProgressRing {
public:
    struct Size {
        double radius;
        double innerRadius;
        double pieRadius; ///< widened where the pie's straight sides would cut the glow
    };

    /// Adds its parts to the container.
    ProgressRing(Sprite& container, const Size& size, Rgb colour);

    std::shared_ptr<Shape> outerCircle;
    std::shared_ptr<Shape> progressCircle;
    /// It has no parent, so that the button's size does not grow with the pie.
    std::shared_ptr<Shape> circleMask;
    std::shared_ptr<Shape> innerCircle;

    /// The value as it was given. Up to 0 nothing shows, and from 1 on the whole ring.
    double percentage() const { return percentage_; }
    void setPercentage(double percentage);

private:
    double pieRadius_;
    double percentage_ = 0;
    double tper_ = 0; ///< the share that is drawn
};

} // namespace glimmora
