#pragma once

#include "runtime/core/Owner.h"
#include "toolkit/pixels/GlyphTable.h"
#include "toolkit/pixels/Particle.h"

#include <deque>

namespace glimmora {

/// One layer of a pixel icon: a chain of particles with one colour and one alpha, each moved by a single tween.
class ParticleController : public Owner {
public:
    using Drawers = std::vector<std::shared_ptr<IDrawer>>;

    /// Throws unless there are a start, an end and a painter for each particle.
    ParticleController(const GlyphTable& startPositions, const GlyphTable& endPositions, Drawers drawers);

    /// The head of the chain.
    Particle* rootParticle = nullptr;
    const std::deque<Particle>& particlePool() const { return particlePool_; }

    void renderAnimateIn() { rootParticle->update(1); }
    void renderAnimateOut() { rootParticle->update(-1); }

    Rgb colour() const { return drawers_.front()->colour(); }
    /// Runs to the colour as one number and not by channels, so that the pixels flicker through others on the way.
    void setColour(Rgb colour);
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    /// Stops the layer's fade and colour change where they are, and starts a linear fade.
    void tweenAlpha(double delay, double duration, double alpha);

    /// Both are in frames.
    void setDuration(double duration);
    void setDelays(const std::vector<int>& delays);
    /// Gives the first particles new ends, and puts their clocks back.
    void setEndPositions(const GlyphTable& table);

private:
    void paintIn(double colour);

    Drawers drawers_;
    std::deque<Particle> particlePool_;
    double alpha_ = 1;
};

} // namespace glimmora
