#pragma once

#include "runtime/tween/Ease.h"
#include "toolkit/pixels/IDrawer.h"

namespace glimmora {

/// One pixel's flight from its start to its end and back, counted in frames.
class Particle final {
public:
    /// The painter must outlast the particle.
    explicit Particle(IDrawer& drawer) : drawer_(drawer) { drawer.setParticle(this); }
    Particle(const Particle&) = delete;
    Particle& operator=(const Particle&) = delete;

    Particle* nextParticle = nullptr;
    double startX = 0;
    double startY = 0;
    double endX = 0;
    double endY = 0;
    double duration = 20;
    double delay = 0;
    Ease ease = quintOut;

    /// Where its last step left it; the origin before the first.
    double xPos() const { return x_; }
    double yPos() const { return y_; }
    /// The frames that it has waited and flown, and those that it has flown.
    double tickTime() const { return tickTime_; }
    double renderTime() const { return renderTime_; }

    /// Takes one step, 1 or -1, unless that would lead past either end.
    void tick(int step);
    void draw() { drawer_.drawXY(x_, y_); }
    /// Puts the clocks back, and leaves the position.
    void resetTime() { tickTime_ = renderTime_ = 0; }
    /// Steps and draws this particle and all that follow it.
    void update(int step = 1);

private:
    IDrawer& drawer_;
    double x_ = 0;
    double y_ = 0;
    double tickTime_ = 0;
    double renderTime_ = 0;
};

} // namespace glimmora
