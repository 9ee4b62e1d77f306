/*
 * Checks pictures on the processor, without a stage or GPU: drawing through matrices and colour
 * transforms, copying, shrinking and noise. Expected values are exact ARGB pixels worked out by
 * hand, save for the noise, which is judged by its statistics. A common thread is that clear
 * pixels must not tint their neighbours and that unusable numbers must do no damage.
 */
#include "runtime/picture/Noise.h"
#include "runtime/picture/Reduction.h"

#include <gtest/gtest.h>

namespace glimmora {
namespace {

TEST(Picture, DrawsThroughAMatrixAndLeavesTheRest)
{
    Picture source(2, 1);
    source.setPixel(0, 0, 0xFFFF0000);
    source.setPixel(1, 0, 0x800000FF);
    Picture target(2, 2);
    // The quarter turn and the shift by 1 put the source's two pixels into column 0, one below the
    // other. Blue at alpha 0x80 over white leaves 0x7F of red and green. Column 1 keeps its white.
    target.draw(source, Matrix{}.rotated(PI / 2).translated(1, 0));
    EXPECT_EQ(target.pixel(0, 0), 0xFFFF0000);
    EXPECT_EQ(target.pixel(0, 1), 0xFF7F7FFF);
    EXPECT_EQ(target.pixel(1, 0), 0xFFFFFFFF);

    const Bytes before = target.pixels().rgba;
    for (const double scale : {0.0, std::nan(""), std::numeric_limits<double>::infinity()})
        target.draw(source, Matrix{}.scaled(scale));
    EXPECT_EQ(target.pixels().rgba, before);
}

TEST(Picture, MultipliesByATransformedSource)
{
    Picture target(1, 1, 0xFFC86432);
    target.draw(Picture(1, 1, 0xFF64200A), {},
                {.colorTransform = {{3, 3, 3, 1}, {-40, -40, -40, 0}}, .multiply = true});
    // Red becomes 100 * 3 - 40 = 260, cut to 255 after the subtraction, so 200 stays 0xC8. Green
    // becomes 56, and 100 * 56 / 255 is 0x16. Blue falls below 0 and turns the product black.
    EXPECT_EQ(target.pixel(0, 0), 0xFFC81600);
}

TEST(Picture, SmoothShrinkingAveragesWithoutDarkFringes)
{
    Picture stripes(8, 8, Picture::CLEAR);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; x += 4)
            stripes.setPixel(x, y, 0xFFFFFFFF);
    Picture target(2, 2, Picture::CLEAR);
    target.draw(stripes, Matrix{}.scaled(0.25), {.smooth = true});
    // One column in four is white, so alpha is a quarter, 0x40, while the colour stays pure white
    // instead of darkening.
    EXPECT_EQ(target.pixel(1, 1), 0x40FFFFFFu);
}

TEST(Picture, CopiesClipAndAColourMatrixClamps)
{
    Picture picture(3, 3, 0xFF102030);
    // At (2, -1) just one pixel of the copy lands inside, at (2, 0). The matrix doubles its red,
    // 0x80, beyond 255 and takes 40 from its green, leaving 0x58; the other eight pixels have
    // green 0x20, which stops at 0.
    picture.copyFrom(Picture(2, 2, 0xFF808080), 2, -1);
    picture.apply({{2, 0, 0, 0, 0, 0, 1, 0, 0, -40, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0}});
    EXPECT_EQ(picture.pixel(2, 0), 0xFFFF5880);
    EXPECT_EQ(picture.histogram(Channel::Green)[0], 8);
}

TEST(Picture, ARepaintThatChangesNothingKeepsTheRevision)
{
    Picture picture(2, 2, Picture::CLEAR);
    // The fill would count as a change by itself. Between lock() and unlock() only the final
    // result matters, so an equal repaint keeps the revision.
    const auto repaint = [&](int x) {
        picture.lock();
        picture.fill(Picture::CLEAR);
        picture.setPixel(x, 0, 0xFFFFFFFF);
        picture.unlock();
        return picture.revision();
    };
    const auto first = repaint(0);
    EXPECT_EQ(repaint(0), first);
    EXPECT_NE(repaint(1), first);
}

TEST(Reduction, AveragesSquaresWithoutTheColourOfTransparentPixels)
{
    auto photo = std::make_shared<Picture>(5, 1, 0xFF204060);
    photo->setPixel(1, 0, 0xFF406080);
    photo->setPixel(3, 0, 0x00FFFFFF);
    EXPECT_EQ(reducedToFit(photo->pixels(), 5).rgba, photo->pixels().rgba);

    // Five pixels fit into three by halving: 0x20 and 0x40 average to 0x30, the clear pixel halves
    // its partner's alpha without lending its white, and the fifth stands alone.
    const Picture reduced(reducedToFit(photo->pixels(), 3));
    EXPECT_EQ(reduced.rect(), (Rect{0, 0, 3, 1}));
    EXPECT_EQ(reduced.pixel(0, 0), 0xFF305070);
    EXPECT_EQ(reduced.pixel(1, 0), 0x7F204060U);
    EXPECT_EQ(reduced.pixel(2, 0), 0xFF204060);

    // Steps of two and a half: the middle pixel counts half in each, and the transparent one lends only its clearness.
    const Picture stepped(reducedBySteps(photo->pixels(), 2, 1, 2.5));
    // Red is (32 + 64 + 16) / 2.5 = 44.8, cut to 0x2C. In the second step 1.5 of 2.5 pixels are
    // opaque, and 0.6 * 255 is 0x99.
    EXPECT_EQ(stepped.pixel(0, 0), 0xFF2C4C6C);
    EXPECT_EQ(stepped.pixel(1, 0), 0x99204060);
}

TEST(Noise, IsSmoothRoundMidGreyAndDiffersByChannelAndSeed)
{
    const Picture noise = fractalNoise(480, 250, 100, 100, 3, 0x123456);
    int low = 255, high = 0, steepest = 0;
    // Walks a slanting line, whose lowest row, 239, is still inside the picture, and notes the
    // extremes and the largest jump between neighbours.
    for (int x = 1; x < noise.width(); ++x) {
        const int red = level(noise.pixel(x, x / 2), Channel::Red);
        low = std::min(low, red);
        high = std::max(high, red);
        steepest = std::max(steepest, std::abs(red - level(noise.pixel(x - 1, x / 2), Channel::Red)));
    }
    EXPECT_LT(low, 100);
    EXPECT_GT(high, 156);
    EXPECT_LT(steepest, 10);
    EXPECT_EQ(noise.histogram(Channel::Alpha)[255], 480 * 250);
    EXPECT_NE(noise.histogram(Channel::Red), noise.histogram(Channel::Blue));
    EXPECT_NE(noise.pixels().rgba, fractalNoise(480, 250, 100, 100, 3, 0x123457).pixels().rgba);
}

TEST(Noise, TakesSettingsThatMakeNoSenseCalmly)
{
    // Flat means that all 1200 pixels share the first one's red. A bad size in one direction must
    // still leave variation along the other.
    const auto flat = [](const Picture& picture) {
        return picture.histogram(Channel::Red)[level(picture.pixel(0, 0), Channel::Red)] == 40 * 30;
    };
    for (const double bad : {0.0, -5.0, std::nan(""), HUGE_VAL}) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(flat(fractalNoise(40, 30, bad, bad, 3, 1)));
        EXPECT_FALSE(flat(fractalNoise(40, 30, bad, 10, 3, 1)));
    }
    EXPECT_FALSE(flat(fractalNoise(40, 30, 10, 10, 1'000'000'000, 1)));
    EXPECT_TRUE(flat(fractalNoise(40, 30, 10, 10, -1, 1)));
}

} // namespace
} // namespace glimmora
