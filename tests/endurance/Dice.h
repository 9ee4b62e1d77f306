#pragma once

#include <initializer_list>
#include <iterator>
#include <random>

namespace glimmora {

/// Chance that is apart from the program's own, and the same for a seed wherever it runs.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    /// From 0 to one less than `count`.
    std::size_t below(std::size_t count) { return engine_() % count; }
    bool oneIn(std::size_t count) { return below(count) == 0; }
    double between(double low, double high) { return low + (high - low) * unit(); }

    template <class Choices>
    const auto& among(const Choices& choices)
    {
        return *std::next(std::begin(choices), static_cast<std::ptrdiff_t>(below(std::size(choices))));
    }
    template <class T>
    T oneOf(std::initializer_list<T> choices)
    {
        return among(choices);
    }

private:
    double unit() { return static_cast<double>(engine_()) / std::mt19937::max(); }

    std::mt19937 engine_;
};

} // namespace glimmora
