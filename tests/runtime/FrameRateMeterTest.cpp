/*
 * Checks that a hidden meter still counts frames and shows 0 until its first second is over.
 */
#include "runtime/controls/FrameRateMeter.h"

#include "support/AppTest.h"

namespace glimmora {
namespace {

using FrameRateMeterTest = AppTest;

TEST_F(FrameRateMeterTest, FollowsTheRateOfFramesWhileHidden)
{
    step();
    const auto meter = stage().add<FrameRateMeter>();
    meter->setVisible(false);
    wait(0.9);
    EXPECT_EQ(meter->fps(), 0);
    wait(0.2);
    EXPECT_EQ(meter->fps(), 60);

    // Frames 50 ms apart make 1000 / 50 = 20 a second, and 50 of them last 2.5 seconds.
    const double now = frameClock().milliseconds();
    for (int frame = 1; frame <= 50; ++frame)
        application().onFrame(now + frame * 50);
    EXPECT_EQ(meter->fps(), 20);
}

} // namespace
} // namespace glimmora
