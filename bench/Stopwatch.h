#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace glimmora {

/// Times one piece of work again and again. Two that take turns meet the same load, so their ratio holds on a busy
/// machine.
class Stopwatch {
public:
    template <class Work>
    void time(Work work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        laps_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    /// In milliseconds. There must have been a lap.
    double median()
    {
        std::sort(laps_.begin(), laps_.end());
        return laps_[laps_.size() / 2];
    }

private:
    std::vector<double> laps_;
};

} // namespace glimmora
