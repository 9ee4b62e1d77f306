#pragma once

#include "engine/particles/FieldFile.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace glimmora {

class SampleData;

struct Particle {
    glm::vec3 position;
    glm::vec3 colour;
    /// The normal's scaled x and y, and how flat the surface is.
    glm::vec3 normal;
    float size;
};

/// Turns the records of a frame into particles, under a layer's sampling settings and those of the build.
class RecordSampler {
public:
    explicit RecordSampler(const SampleData& data);

    /// Throws if there would be more than `limit`.
    std::vector<Particle> sample(const FieldFrame& frame, std::size_t limit) const;

private:
    /// Particles vary in size by their place and not by chance, so that a field looks the same in every run.
    static constexpr int SIZES = 475;

    glm::dvec2 placeOf(const FieldRecord& record, glm::ivec3 centre) const;
    Particle decode(const FieldRecord& record, glm::ivec3 centre) const;

    std::array<float, SIZES> sizes_;
    float normalScale_;
    int moduloSkip_;
    bool perspectiveFix_;
    /// The steps from one record to its neighbour on the right.
    int detail_;
    float colourScale_;
};

} // namespace glimmora
