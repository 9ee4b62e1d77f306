/*
 * Lets a particle hand over its position without knowing how it is painted. Colour and alpha are
 * set apart from drawing.
 */
#pragma once

#include "runtime/core/Numbers.h"

namespace glimmora {

class Particle;

/// The painter of one particle.
class IDrawer {
public:
    virtual ~IDrawer() = default;

    virtual void setParticle(Particle* particle) = 0;
    virtual void drawXY(double x, double y) = 0;
    virtual void setAlpha(double alpha) = 0;
    virtual void setColour(Rgb colour) = 0;
    virtual Rgb colour() const = 0;
};

} // namespace glimmora
