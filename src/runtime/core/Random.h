#pragma once

#include <cstdint>

namespace glimmora {

/// The program's only source of chance. The same seed gives the same numbers on every target. Not for secrets.
void seedRandom(std::uint64_t seed);

/// Uniform in [0, 1).
double randomUnit();

/// Uniform over the whole numbers from `low` to `high`, both included.
int randomInt(int low, int high);

} // namespace glimmora
