#pragma once

#include "headphones/designs/Assembly.h"

#include <string>

namespace glimmora::tools {

/// Where the headphone stage puts a model, which the model's coordinates must undo.
struct Placement {
    glm::vec3 position;
    float scale;
    float rotationZ = 0;
};

/// The colour of one stuff, and the part names by which the stage chooses its shading.
/// Stuffs that share a name become one part, so they must share a colour.
struct Finish {
    Stuff stuff;
    unsigned colour;
    std::string name;          ///< in the 1000 set
    std::string lightName;     ///< in the 500 set
    std::string lightLeftName; ///< in the 500 set, where the left side is a part of its own
};

enum class Grain { CREASED_LEATHER, PEBBLED_LEATHER, WEAVE, BRUSHED, SATIN };

/// Normal maps by file name.
using NormalMaps = std::map<std::string, Grain>;

/// One line of headphones, for both model sets.
struct Design {
    std::string name;
    void (*assemble)(Assembly&);
    std::vector<Finish> finishes;
    Placement placement;
    Placement lightPlacement;
    NormalMaps maps;
    NormalMaps lightMaps;
};

Design arvello();
Design tessmar();
Design kindro();
Design voskel();

} // namespace glimmora::tools
