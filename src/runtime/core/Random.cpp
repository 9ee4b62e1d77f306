#include "runtime/core/Random.h"

#include "runtime/core/Numbers.h"

#include <random>

namespace glimmora {
namespace {

// The engine's sequence is the same everywhere; the standard distributions' are not.
std::mt19937_64 engine;

} // namespace

void seedRandom(std::uint64_t seed)
{
    engine.seed(seed);
}

double randomUnit()
{
    constexpr int PRECISION = std::numeric_limits<double>::digits;
    return std::ldexp(static_cast<double>(engine() >> (64 - PRECISION)), -PRECISION);
}

int randomInt(int low, int high)
{
    return toInt(low + std::floor(randomUnit() * (1.0 + high - low)));
}

} // namespace glimmora
