#pragma once

#include "headphones/shapes/Solids.h"

#include <map>

namespace glimmora::tools {

/// What a piece is made of. Each design gives these their colours and their part names.
enum class Stuff { CUSHION, PADDING, CLOTH, SHELL, BAND, TRIM, METAL, PLATE, ACCENT };

enum class Side { LEFT, RIGHT };

/// The frames in which the right cup and what holds it are drawn.
struct Mount {
    /// The cup pivots `depth` out from the ear. The yoke leans in towards the crown by `lean` degrees.
    Mount(float depth, float lean);

    /// The point `height` up the yoke's axis, as a corner of a band.
    Corner above(float height, float fillet = 0) const;

    glm::mat4 cup;       ///< x out from the ear, starting where the cushion touches
    glm::mat4 yoke;      ///< about the pivot, with y up to the band
    glm::mat4 pivots[2]; ///< x out of the cup's front, and of its back, from its middle
    glm::mat4 stem;      ///< x up the yoke's axis from the pivot
};

/// A pair of headphones being put together. Pieces drawn in a frame go on both sides, mirrored.
class Assembly {
public:
    /// `detail` is 1 for full smoothness and less for fewer triangles.
    explicit Assembly(float detail) : detail_(detail) {}

    void turned(Stuff stuff, const glm::mat4& frame, const std::vector<Corner>& profile, const Outline& outline = {});

    /// A bar whose width lies along the frame's x axis.
    void bar(Stuff stuff, const glm::mat4& frame, const Path& path, int steps, const Taper& taper);

    /// A single piece over the head, whose width runs from front to back.
    void band(Stuff stuff, const Path& path, int steps, const Taper& taper);

    /// Like `band`, for a piece on the right of the head and its twin on the left.
    void arm(Stuff stuff, const Path& path, int steps, const Taper& taper);

    /// A cushion with a welt round it. The side on the ear shows through the face, so it is of dark cloth.
    void earPad(const Mount& mount, float radius, float depth, const Outline& outline);

    /// Pieces over the head count as the right side's.
    const std::map<std::pair<Stuff, Side>, Mesh>& meshes() const { return meshes_; }

private:
    void addPair(Stuff stuff, const Mesh& mesh, const glm::mat4& frame);

    float detail_;
    std::map<std::pair<Stuff, Side>, Mesh> meshes_;
};

/// The same section all along.
Taper even(const Section& section);

/// From one section in the middle of a path to another at both of its ends.
Taper towardsEnds(const Section& middle, const Section& ends);

/// The frame moved along its own axes.
glm::mat4 moved(const glm::mat4& frame, float x, float y, float z);

} // namespace glimmora::tools
