/*
 * Pins two colour types to exact numbers: packing, clamping and blending of the plain one, then
 * hue, saturation and brightness steps of the one that keeps unrounded channels. Such steps can
 * leave the range 0 to 255, so the raw vector is compared within 0.001 and the packed value
 * separately.
 */
#include "foundation/colour/Color3D.h"

#include <gmock/gmock.h>

namespace glimmora {
namespace {

auto isAt(double red, double green, double blue)
{
    return testing::Pointwise(testing::DoubleNear(0.001), std::array{red, green, blue});
}

TEST(Color, ClampsOnlyInTheSettersOfASafeColour)
{
    EXPECT_EQ(Color(0x80FF8000).hexARGB(), 0xFFFF8000);
    EXPECT_EQ(Color(0xFF, true).toString(), "[Color hex:ff, A:0, R:0, G:0, B:255]");
    // Channels outside 0 to 1 are clamped and the rest are cut, not rounded: 0.5 * 255 = 127.5
    // becomes 0x7F.
    EXPECT_EQ(Color::fromRGBFloat(0.5, 1.2, -1).hexARGB(), 0xFF7FFF00);
    EXPECT_EQ(Color(0xC80000).scale(2).r(), 400);
    // The overlay's own alpha scales the amount: 0x33 / 255 = 0.2, times 0.5 is 0.1, and 25.5 is
    // cut to 0x19.
    EXPECT_EQ(Color(BLACK).blend(Color(0x33FFFFFF, true), 0.5, true).hexARGB(), 0xFF191919);

    Color unsafe(BLACK, false, false);
    unsafe.setR(300);
    EXPECT_EQ(unsafe.r(), 300);
}

TEST(Color3D, StepsAboutTheGreyAxis)
{
    const auto red = [](void (Color3D::*move)(double), double steps, bool safe = true) {
        Color3D colour(0xFF0000, false, safe);
        (colour.*move)(steps);
        return colour;
    };
    EXPECT_THAT(red(&Color3D::rotateHue, 1).colorVector(), isAt(254.898, 5.143, -5.039));
    EXPECT_EQ(red(&Color3D::rotateHue, 1).hex(), 0xFE0500U);
    EXPECT_EQ(red(&Color3D::rotateHue, 1, false).b(), -5);
    EXPECT_THAT(red(&Color3D::rotateHue, -1.7).colorVector(), isAt(254.898, -5.039, 5.143));
    // Step counts are cut to whole numbers, so 0.9 does nothing, and 180 steps lead back to the
    // start.
    for (const double none : {0.9, 180.0, -3600.0, double{NAN}})
        EXPECT_THAT(red(&Color3D::rotateHue, none).colorVector(), isAt(255, 0, 0)) << none;
    EXPECT_THAT(red(&Color3D::saturate, 1).colorVector(), isAt(263.345, -4.287, -4.287));

    Color3D dark = red(&Color3D::brighten, -3);
    EXPECT_THAT(dark.colorVector(), isAt(246.183, -8.581, -8.581));
    dark.clamp();
    EXPECT_THAT(dark.colorVector(), isAt(246.183, 0, 0));
}

} // namespace
} // namespace glimmora
