#pragma once

#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <span>

namespace glimmora {

/// Counts how often each level of red, green and blue occurs.
class Histogram {
public:
    using Counters = std::array<int, 256>;

    Counters reds{}, greens{}, blues{};
    int samples = 0;

    void addSample(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    /// Stretches each channel of a colour stream so that the counted levels, bar the outermost, span 0 to 1.
    /// A channel that has no range stays as it is.
    void autoAdjust(std::span<glm::vec4> colours) const;
};

} // namespace glimmora
