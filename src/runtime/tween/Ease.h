#pragma once

namespace glimmora {

/// Takes the share of the time that has passed, 0 to 1, to the share of the way.
using Ease = double (*)(double);

constexpr double linear(double t)
{
    return t;
}

constexpr double quadOut(double t)
{
    return t * (2 - t);
}

constexpr double quintIn(double t)
{
    return t * t * t * t * t;
}

constexpr double quintOut(double t)
{
    return 1 - quintIn(1 - t);
}

constexpr double quintInOut(double t)
{
    return t < 0.5 ? 16 * quintIn(t) : 1 - 16 * quintIn(1 - t);
}

} // namespace glimmora
