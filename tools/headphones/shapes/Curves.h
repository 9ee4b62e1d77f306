#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace glimmora::tools {

/// A curve in space, for t from -1 to 1.
using Path = std::function<glm::vec3(float t)>;

/// A corner of a drawing, rounded off from `fillet` before it to `fillet` after it.
struct Corner {
    float x;
    float y;
    float fillet = 0;
};

/// The points of the line through the corners. `detail` is 1 for full smoothness.
std::vector<glm::vec2> roundCorners(const std::vector<Corner>& corners, float detail);

/// A headband in the plane z = 0, evenly paced from left to right. The corners draw its right half from the top down.
Path arch(const std::vector<Corner>& rightHalf);

/// The stretch of a path from `from` to `to`.
Path stretch(const Path& path, float from, float to);

Path line(glm::vec3 from, glm::vec3 to);

/// The upper part of an ellipse in the plane x = 0, reaching `degrees` from the top both ways.
Path hoop(float halfWidth, float height, float degrees = 90);

} // namespace glimmora::tools
