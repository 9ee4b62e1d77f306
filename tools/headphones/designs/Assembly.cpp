/*
 * Collects the pieces of a pair of headphones into one mesh for each stuff and side. A Mount
 * supplies the frames, a Taper the cross-section along a path, and the drawing methods turn or
 * sweep a shape and append it. Pieces for the right are mirrored to the left on the way in, except
 * bands, which cross the head already.
 */
#include "headphones/designs/Assembly.h"

#include "headphones/designs/Head.h"

#include <glm/gtc/matrix_transform.hpp>

namespace glimmora::tools {
namespace {

constexpr glm::vec3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);

// A head narrows towards the face and towards the jaw, and the cups follow it.
constexpr float TOE_IN = 11;
constexpr float CAMBER = 5;

glm::mat4 rotated(const glm::mat4& frame, float degrees, glm::vec3 axis)
{
    return glm::rotate(frame, glm::radians(degrees), axis);
}

} // namespace

// Each frame builds on the one before, so the order of turns matters. The yoke leans inwards about
// the pivot, then toes in about its own upright axis.
Mount::Mount(float depth, float lean)
{
    const glm::mat4 pivot = moved(glm::mat4(1), head::HALF_WIDTH + depth, head::EAR_HEIGHT, 0);
    yoke = rotated(rotated(pivot, lean, Z), TOE_IN, Y);
    // Turns about the pivots' own axis, taking back the lean and adding the camber: -12 degrees
    // for a lean of 7. Moving by -depth afterwards follows the turned axis, so the pivot lies at x
    // = depth in the cup's frame.
    cup = moved(rotated(yoke, -lean - CAMBER, Z), -depth, 0, 0);
    pivots[0] = rotated(yoke, 90, Y);
    pivots[1] = rotated(yoke, -90, Y);
    stem = rotated(yoke, 90, Z);
}

Corner Mount::above(float height, float fillet) const
{
    // Dropping z loses nothing, since the toe-in turns about this very axis. With depth 30 and
    // lean 7, a height of 64 gives about (97.2, 49.5).
    const glm::vec4 point = yoke * glm::vec4(0, height, 0, 1);
    return {point.x, point.y, fillet};
}

void Assembly::turned(Stuff stuff, const glm::mat4& frame, const std::vector<Corner>& profile, const Outline& outline)
{
    addPair(stuff, turn(profile, outline, detail_), frame);
}

void Assembly::bar(Stuff stuff, const glm::mat4& frame, const Path& path, int steps, const Taper& taper)
{
    addPair(stuff, sweep(path, -X, taper, steps, detail_), frame);
}

void Assembly::band(Stuff stuff, const Path& path, int steps, const Taper& taper)
{
    // Appended once, as the path already covers both sides.
    meshes_[{stuff, Side::RIGHT}].append(sweep(path, Z, taper, steps, detail_));
}

void Assembly::arm(Stuff stuff, const Path& path, int steps, const Taper& taper)
{
    addPair(stuff, sweep(path, Z, taper, steps, detail_), glm::mat4(1));
}

void Assembly::earPad(const Mount& mount, float radius, float depth, const Outline& outline)
{
    // For radius 41 and depth 20 the opening is 23, the plumpness 11 and the welt at 12.4, where
    // the profile dips by 0.7.
    const float opening = radius * 0.56f, plump = depth * 0.55f, welt = depth * 0.62f;
    turned(Stuff::CUSHION, mount.cup,
           {{0, radius - plump},
            {0, radius, plump},
            {welt - 0.7f, radius},
            {welt, radius - 0.7f},
            {welt + 0.7f, radius},
            {depth + 1, radius - 0.5f, plump * 0.7f},
            {depth + 1, radius - plump}},
           outline);
    // Covers the recess and ends on the cushion's first corner, which closes the side towards the
    // ear.
    turned(Stuff::CLOTH, mount.cup,
           {{depth * 0.7f, 0}, {depth * 0.7f, opening, 1}, {0, opening, plump * 0.7f}, {0, radius - plump}}, outline);
}

void Assembly::addPair(Stuff stuff, const Mesh& mesh, const glm::mat4& frame)
{
    meshes_[{stuff, Side::RIGHT}].append(mesh, frame);
    // The mirroring stands left of the frame, so it acts last and reflects across the middle of
    // the head, not across the piece's own axis.
    meshes_[{stuff, Side::LEFT}].append(mesh, glm::scale(glm::mat4(1), {-1, 1, 1}) * frame);
}

Taper even(const Section& section)
{
    return [=](float) { return section; };
}

Taper towardsEnds(const Section& middle, const Section& ends)
{
    // Copies both sections, as the taper outlives the call. Squaring t makes the ends alike and
    // the middle level: from a width of 13 to 7, t = 0.5 or -0.5 gives 11.5.
    return [=](float t) {
        const auto blend = [&](float Section::*field) { return glm::mix(middle.*field, ends.*field, t * t); };
        return Section{blend(&Section::thickness), blend(&Section::width), blend(&Section::rounding),
                       blend(&Section::lift), blend(&Section::shift)};
    };
}

glm::mat4 moved(const glm::mat4& frame, float x, float y, float z)
{
    return glm::translate(frame, {x, y, z});
}

} // namespace glimmora::tools
