#pragma once

#include "faces/sculpt/Sitter.h"

namespace glimmora::tools {

/// The large forms of a head: the average anatomy stretched to one person's build, with a skin that bends as little as
/// it can through the landmarks.
class Skull {
public:
    Skull(const Anatomy& anatomy, const Build& build);

    /// How far the place lies within the outline; negative outside it.
    float inset(vec2 place) const;

    /// The height of the skin, which turns away from the viewer at the outline.
    float height(vec2 place) const;

private:
    std::vector<vec2> outline_;
    std::vector<vec2> landmarks_;
    std::vector<double> weights_; ///< one for each landmark, then a constant and a slope along y
};

} // namespace glimmora::tools
