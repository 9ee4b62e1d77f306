/*
 * Formats the report's lines and reads the allocator's totals; both printing functions flush, so
 * results show up while later topics still run.
 */
#include "Figures.h"

#include <fmt/format.h>
#include <malloc.h>

#include <utility>

namespace glimmora {

void printHeading(std::string_view heading)
{
    // Topics that follow one another may share a heading.
    static std::string last;
    // Stores the new heading and compares the one before it, so a repeat prints nothing.
    if (std::exchange(last, heading) != heading)
        fmt::print("\n{}\n", heading);
    std::fflush(stdout);
}

void printFigure(const Figure& figure)
{
    const int decimals = figure.unit.empty() ? 0 : 2;
    const std::string limit = figure.limit ? fmt::format("at most {}", *figure.limit) : "";
    // The limit itself still passes: a count of 0 with a limit of 0 is "ok".
    const char* verdict = !figure.limit ? "" : figure.value <= *figure.limit ? "ok" : "OVER";
    fmt::print("  {:<42}{:>8.{}f} {:<4}{:<13}{:<6}{}\n", figure.what, figure.value, decimals, figure.unit, limit,
               verdict, figure.detail);
    std::fflush(stdout);
}

void printRatio(std::string what, double time, double yardstick, std::optional<double> limit)
{
    printFigure(
        {std::move(what), time / yardstick, "×", limit, fmt::format("{:.1f} ms against {:.1f}", time, yardstick)});
}

double heapInUse()
{
    const auto heap = mallinfo2();
    // Blocks inside the arenas plus those mapped on their own, which large allocations usually
    // are.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

} // namespace glimmora
