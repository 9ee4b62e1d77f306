/*
 * Moves a colour by matrices, one for each kind of step and one for its inverse. The exact point
 * is kept in colorVector_, and moveTo copies it, cut to whole levels, into colorCache_, which the
 * getters read. Each step starts from the point and not from the cache, so rounding does not build
 * up.
 */
#include "foundation/colour/Color3D.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>

namespace glimmora {

namespace {

using Point3 = std::array<double, 3>;

constexpr double HUE_DEGREES = 2, SATURATION_FACTOR = 1.05, VALUE_LEVELS = 5;
/// Turning by these about x and then y takes the grey diagonal to within a degree of the z axis.
constexpr double FRAME_X_DEGREES = 45, FRAME_Y_DEGREES = -36;

const glm::dmat4 IDENTITY(1);

glm::dmat4 rotation(double degrees, glm::dvec3 axis)
{
    return glm::rotate(IDENTITY, radians(degrees), axis);
}

/// The step about the grey axis that `alongZ` is about the z axis.
glm::dmat4 aboutGrey(const glm::dmat4& alongZ)
{
    // The right-hand factor acts first, so this turns about x and then y.
    const glm::dmat4 frame = rotation(FRAME_Y_DEGREES, {0, 1, 0}) * rotation(FRAME_X_DEGREES, {1, 0, 0});
    // Read from the right: turn the grey axis onto z, take the step there, and turn back.
    return glm::inverse(frame) * alongZ * frame;
}

// These are initialised from top to bottom, so IDENTITY must stay above them and the inverses
// below.
const glm::dmat4 hueMatrix = aboutGrey(rotation(HUE_DEGREES, {0, 0, 1}));
const glm::dmat4 saturationMatrix = aboutGrey(glm::scale(IDENTITY, {SATURATION_FACTOR, SATURATION_FACTOR, 1}));
const glm::dmat4 valueMatrix = aboutGrey(glm::translate(IDENTITY, {0, 0, VALUE_LEVELS}));

const glm::dmat4 hueMatrixInv = glm::inverse(hueMatrix);
const glm::dmat4 saturationMatrixInv = glm::inverse(saturationMatrix);
const glm::dmat4 valueMatrixInv = glm::inverse(valueMatrix);

/// By repeated squaring, so that no count, which may come from a document, can hold up a frame.
Point3 stepped(const Point3& from, double steps, const glm::dmat4& forwards, const glm::dmat4& backwards)
{
    // The fourth component of 1 is what lets the translation in valueMatrix take effect.
    glm::dvec4 point(from[0], from[1], from[2], 1);
    glm::dmat4 stride = steps < 0 ? backwards : forwards;
    // Each round squares the stride and uses it where the count has a binary 1: 5 steps apply the
    // stride once and its fourth power once. A count of 2.9 is cut to 2.
    for (int left = toInt(std::abs(steps)); left > 0; left /= 2, stride *= stride) {
        if (left % 2 == 1)
            point = stride * point;
    }
    return {point.x, point.y, point.z};
}

} // namespace

// colorCache_ must be declared before colorVector_, whose initialiser reads the cache through r(),
// g() and b().
Color3D::Color3D(std::uint32_t colour, bool withAlpha, bool safe)
    : colorCache_(colour, withAlpha, safe), colorVector_{static_cast<double>(r()), static_cast<double>(g()),
                                                         static_cast<double>(b())}
{
}

void Color3D::rotateHue(double steps)
{
    moveTo(stepped(colorVector_, steps, hueMatrix, hueMatrixInv));
}

void Color3D::saturate(double steps)
{
    moveTo(stepped(colorVector_, steps, saturationMatrix, saturationMatrixInv));
}

void Color3D::brighten(double steps)
{
    moveTo(stepped(colorVector_, steps, valueMatrix, valueMatrixInv));
}

void Color3D::clamp()
{
    for (double& component : colorVector_)
        component = std::clamp<double>(component, 0, Color::FULL);
}

void Color3D::setR(int value)
{
    // The point takes the value as given while a safe cache clamps it: 300 is held as 300 but read
    // as 255.
    colorVector_[0] = value;
    colorCache_.setR(value);
}

void Color3D::setG(int value)
{
    colorVector_[1] = value;
    colorCache_.setG(value);
}

void Color3D::setB(int value)
{
    colorVector_[2] = value;
    colorCache_.setB(value);
}

void Color3D::moveTo(const Point3& point)
{
    // The point may leave 0..255 even for a safe colour, so steps beyond the range can be undone
    // by as many steps back.
    colorVector_ = point;
    colorCache_.setR(toInt(point[0]));
    colorCache_.setG(toInt(point[1]));
    colorCache_.setB(toInt(point[2]));
}

} // namespace glimmora
