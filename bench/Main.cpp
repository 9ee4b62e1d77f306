// Usage: glimmora-bench [topic...]

#include "Benchmarks.h"

#include <fmt/format.h>

#include <cstdlib>
#include <thread>
#include <vector>

namespace glimmora {
namespace {

struct Topic {
    std::string_view name;
    void (*measure)();
};

// The topics run in the order of this table, whatever the order of the arguments.
constexpr Topic TOPICS[]{
    {"frame", measureSteadyFrames},        {"change", measureLifestyleChanges},
    {"particles", measureParticleDrawing}, {"sampling", measureSampling},
    {"slider", measureSliderDrag},         {"compositing", measureCompositing},
    {"toolkit", measureToolkit},           {"use", measureLongUse},
    {"photo", measureLargePhoto},          {"song", measureSong},
    {"disabled", measureDisabled},         {"minimised", measureMinimised},
};

// With no names, every topic runs. All names are checked before anything is measured, so a
// misspelt last one fails at once rather than after minutes of work. A name given twice still runs
// its topic once.
void run(const std::vector<std::string_view>& wanted)
{
    for (const std::string_view name : wanted)
        if (std::ranges::find(TOPICS, name, &Topic::name) == std::end(TOPICS))
            throw std::invalid_argument(fmt::format("There is no topic \"{}\"", name));

    // Stays 0 if the system cannot tell its load.
    double load = 0;
    getloadavg(&load, 1);
    fmt::print("1280 × 720 on the software renderer. {} cores, load {:.1f}.\n", std::thread::hardware_concurrency(),
               load);
    for (const Topic& topic : TOPICS)
        if (wanted.empty() || std::ranges::count(wanted, topic.name))
            topic.measure();
}

} // namespace
} // namespace glimmora

// An exception from any topic ends the run with its message and a failing status. A figure over
// its limit is only printed and leaves the status alone.
int main(int argc, char** argv)
try {
    glimmora::run({argv + 1, argv + argc});
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
