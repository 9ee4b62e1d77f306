/*
 * Owns the particles and shares the painters of one layer, and links the particles into a chain so
 * that a step on the root reaches them all. Colour and alpha go to the painters, timing and ends
 * to the particles.
 */
#include "toolkit/pixels/ParticleController.h"

#include "runtime/tween/Tween.h"

#include <stdexcept>

namespace glimmora {
namespace {

constexpr double COLOUR_CHANGE = 0.5;

} // namespace

ParticleController::ParticleController(const GlyphTable& startPositions, const GlyphTable& endPositions,
                                       Drawers drawers)
    : drawers_(std::move(drawers))
{
    if (startPositions.size() != endPositions.size())
        throw std::invalid_argument("THE START POSITIONS AND END POSITIONS OF THE EMITTOR ARE NOT EQUAL");
    if (countPairs(startPositions) != drawers_.size())
        throw std::invalid_argument("THE NUMBER OF DRAWERS ARE NOT EQUAL TO START POSITIONS");

    // The link first points at rootParticle and then at the newest particle's nextParticle, so a
    // new one is hung on the end.
    Particle** link = &rootParticle;
    for (std::size_t i = 0; i < drawers_.size(); ++i) {
        // A deque keeps its elements in place as it grows at the end, which the chain and the
        // painters' back pointers need.
        Particle& particle = particlePool_.emplace_back(*drawers_[i]);
        particle.startX = startPositions[2 * i];
        particle.startY = startPositions[2 * i + 1];
        *std::exchange(link, &particle.nextParticle) = &particle;
    }
    setEndPositions(endPositions);
}

void ParticleController::setColour(Rgb colour)
{
    tween(*this, COLOUR_CHANGE).to(&ParticleController::colour, &ParticleController::paintIn, colour);
}

void ParticleController::setAlpha(double alpha)
{
    alpha_ = alpha;
    for (const auto& drawer : drawers_)
        drawer->setAlpha(alpha);
}

void ParticleController::tweenAlpha(double delay, double duration, double alpha)
{
    tween(*this, duration)
        .to(&ParticleController::alpha, &ParticleController::setAlpha, alpha)
        .ease(linear)
        .delay(delay)
        .overwrite(Overwrite::All);
}

void ParticleController::setDuration(double duration)
{
    for (Particle& particle : particlePool_)
        particle.duration = duration;
}

void ParticleController::setDelays(const std::vector<int>& delays)
{
    // A list that is too short throws at the first missing delay, after the earlier ones are set;
    // extra entries are ignored.
    for (std::size_t i = 0; i < particlePool_.size(); ++i)
        particlePool_[i].delay = delays.at(i);
}

void ParticleController::setEndPositions(const GlyphTable& table)
{
    // A shorter table leaves the later particles as they are; a longer one throws once the pool
    // runs out.
    for (std::size_t i = 0; i < table.size() / 2; ++i) {
        Particle& particle = particlePool_.at(i);
        particle.endX = table[2 * i];
        particle.endY = table[2 * i + 1];
        particle.resetTime();
    }
}

void ParticleController::paintIn(double colour)
{
    for (const auto& drawer : drawers_)
        drawer->setColour(toInt<Rgb>(colour));
}

} // namespace glimmora
