/*
 * Turns any whole number into a pair of blend factors, or into two such pairs from a short table,
 * by wrapping it into range.
 */
#include "engine/render/GLBlendmodePresets.h"

#include "runtime/core/Random.h"

namespace glimmora {
namespace {

constexpr int FACTORS = GLBlendmodePresets::blendFactors.size();
constexpr std::array<std::pair<int, int>, 8> PRETTY_DOUBLES{
    {{11, 11}, {41, 11}, {79, 81}, {81, 83}, {111, 143}, {111, 149}, {111, 151}, {111, 171}}};

int wrapped(int n, int count)
{
    // The second remainder brings negatives into range: with a count of 100, -1 becomes 99.
    return (n % count + count) % count;
}

} // namespace

Blend GLBlendmodePresets::random()
{
    return indexed(randomInt(0, FACTORS * FACTORS - 1));
}

Blend GLBlendmodePresets::indexed(int n)
{
    const int index = wrapped(n, FACTORS * FACTORS);
    // Number 72 picks factors 7 and 2, source alpha and one, which is ADD. Reordering blendFactors
    // would change what every number means.
    return {blendFactors[index / FACTORS], blendFactors[index % FACTORS]};
}

std::array<Blend, 2> GLBlendmodePresets::indexedPrettyDoubles(int n)
{
    const auto [first, second] = PRETTY_DOUBLES[wrapped(n, PRETTY_DOUBLES.size())];
    return {indexed(first), indexed(second)};
}

int GLBlendmodePresets::indexOf(BlendFactor factor)
{
    const auto place = std::find(blendFactors.begin(), blendFactors.end(), factor);
    return place == blendFactors.end() ? -1 : static_cast<int>(place - blendFactors.begin());
}

} // namespace glimmora
