#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace glimmora {

/// Enough for a median that holds.
constexpr int LAPS = 30;

/// Keeps the compiler from leaving out the work that gave a result.
void keep(const auto& result)
{
    asm volatile("" : : "r"(&result) : "memory");
}

/// Times one piece of work again and again, in milliseconds. Two that take turns meet the same load, so their ratio
/// holds on a busy machine.
class Stopwatch {
public:
    template <class Work>
    void time(Work work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        laps_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    /// Takes each lap from whichever of two runs of the same laps was quicker in it. What holds up a lap in every run
    /// is the work's own doing, and not the machine's.
    void keepQuicker(const Stopwatch& other)
    {
        if (laps_.empty())
            laps_ = other.laps_;
        std::ranges::transform(laps_, other.laps_, laps_.begin(), std::ranges::min);
    }

    // There must have been a lap.
    double longest() const { return std::ranges::max(laps_); }
    double median() const
    {
        std::vector<double> sorted = laps_;
        std::ranges::sort(sorted);
        return sorted[sorted.size() / 2];
    }

private:
    std::vector<double> laps_;
};

} // namespace glimmora
