#pragma once

#include <optional>
#include <string>

namespace glimmora {

/// One line of the report. page.js prints its lines in the same columns.
struct Figure {
    std::string what;
    double value;
    std::string_view unit;
    /// The most that the value should be.
    std::optional<double> limit;
    std::string detail;
};

void printHeading(std::string_view heading);
void printFigure(const Figure& figure);
/// A time as a multiple of another. Both are in milliseconds.
void printRatio(std::string what, double time, double yardstick, std::optional<double> limit);

/// What the allocator has handed out, in megabytes. The software renderer's buffers and textures are part of it.
double heapInUse();

} // namespace glimmora
