/*
 * Steps a chain of particles through wait and eased flight, forwards or back.
 */
#include "toolkit/pixels/Particle.h"

namespace glimmora {

void Particle::tick(int step)
{
    if (tickTime_ + step < 0 || tickTime_ + step > duration + delay)
        return;
    tickTime_ += step;
    // Flight time starts after the wait: with a delay of 2, tick 2 gives 0 and tick 3 gives 1.
    renderTime_ = tickTime_ <= delay ? 0 : renderTime_ + step;

    const double share = ease(renderTime_ / duration);
    x_ = mix(startX, endX, share);
    y_ = mix(startY, endY, share);
}

void Particle::update(int step)
{
    for (Particle* particle = this; particle; particle = particle->nextParticle) {
        particle->tick(step);
        particle->draw();
    }
}

} // namespace glimmora
