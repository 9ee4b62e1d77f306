/*
 * Runs tweens and delayed calls on a scripted clock, which moves on by seconds or by frames.
 * Callbacks append one mark each to a shared string, so a single comparison shows which of them
 * ran and in what order.
 */
#include "runtime/tween/Tween.h"

#include "support/AppTest.h"

namespace glimmora {
namespace {

// Being an Owner itself, the fixture can own callbacks and be the target of delayed calls.
class Tweens : public AppTest, public Owner {
public:
    std::shared_ptr<Sprite> box = stage().add<Sprite>();
    std::string done;

    auto note(char mark)
    {
        return [this, mark] { done += mark; };
    }
    void noteMethod() { done += 'm'; }
};

TEST_F(Tweens, WaitThenEaseFromTheValueOfThatMoment)
{
    tween(*box, 1).x(100).delay(0.5).then(this, note('x'));
    box->setX(20);
    wait(1);
    // Half of the second has passed since the delay ended. The default ease is then at 0.75 and
    // starts from 20, the value set during the delay, which gives 80.
    EXPECT_NEAR(box->x(), 20 + 80 * 0.75, 0.01);
    EXPECT_EQ(done, "");
    wait(0.5);
    EXPECT_EQ(box->x(), 100);
    EXPECT_EQ(done, "x");

    // With neither duration nor delay, value and callback take effect at once, without a frame.
    tween(*box, 0).x(5).then(this, note('0'));
    EXPECT_EQ(box->x(), 5);
    EXPECT_EQ(done, "x0");
}

TEST_F(Tweens, FadesSwitchVisibility)
{
    box->setAutoAlpha(0);
    tween(*box, 0.3).fadeTo(1).delay(0.1);
    // Five frames still lie within the delay; the sixth begins the fade and shows the box.
    step(5);
    EXPECT_FALSE(box->visible());
    step();
    EXPECT_TRUE(box->visible());
    wait(0.3);
    tween(*box, 0.3).fadeTo(0);
    wait(0.25);
    EXPECT_TRUE(box->visible());
    wait(0.05);
    EXPECT_FALSE(box->visible());
}

TEST_F(Tweens, ByDefaultANewOneStopsAllOthersAtOnce)
{
    tween(*box, 1).x(100).ease(linear).then(this, note('x'));
    delayedCall(1, box.get(), note('d'));
    wait(0.5);
    // Its delay does not postpone the overwriting: x stops at 50 and never notes its mark. The
    // delayed call on the same target goes on.
    tween(*box, 1).y(100).delay(1).then(this, note('y'));
    wait(3);
    EXPECT_NEAR(box->x(), 50, 0.01);
    EXPECT_EQ(done, "dy");
}

TEST_F(Tweens, AutomaticOverwritingTakesOnlySharedPropertiesWhenTheNewOneBegins)
{
    Tweener::singleton->defaultOverwrite = Overwrite::Auto;
    tween(*box, 2).x(100).y(100).ease(linear).then(this, note('b'));
    tween(*box, 2).alpha(0).then(this, note('a'));
    // At 1 s this takes x from the first tween and alpha from the second. The first still finishes
    // y and notes 'b'; the second has nothing left and ends without its callback.
    tween(*box, 0.5).x(0).fadeTo(1).delay(1).then(this, note('n'));
    wait(0.9);
    EXPECT_NEAR(box->x(), 45, 0.01);
    wait(2);
    EXPECT_EQ(box->position(), (Point{0, 100}));
    EXPECT_EQ(box->alpha(), 1);
    EXPECT_EQ(done, "nb");
}

TEST_F(Tweens, WhatFallsDueInOneFrameHappensInTheOrderOfItsTimes)
{
    Tweener::singleton->defaultOverwrite = Overwrite::Auto;
    // Added in reverse order, yet run by time: 0, 4, 6 and 9 ms. The x tweens do not overlap, as
    // one begins at 4 ms when the other ends, so x finishes at 2.
    delayedCall(0.009, this, note('4'));
    tween(*box, 0.002).x(2).delay(0.004).then(this, note('3'));
    tween(*box, 0.004).x(1).then(this, note('2'));
    delayedCall(0, this, note('1'));
    EXPECT_EQ(done, "");
    step();
    EXPECT_EQ(done, "1234");
    EXPECT_EQ(box->x(), 2);
}

TEST_F(Tweens, DelayedCallsCanBeCancelledOrReplaced)
{
    PendingCall pending;
    pending.schedule(0.1, this, note('1'));
    pending.schedule(0.2, this, note('2'));
    delayedCall(0.1, this, &Tweens::noteMethod);
    delayedCall(0.1, this, note('l'));
    // A member function can be named again to cancel it; the lambda with the same owner and time
    // stays.
    cancelDelayedCalls(this, &Tweens::noteMethod);
    wait(1);
    EXPECT_EQ(done, "l2");
    EXPECT_FALSE(pending.waiting());
}

TEST_F(Tweens, EndWithATargetThatGoesInTheMiddleOfOne)
{
    // Gives up the test's reference while the tween is setting values. A second call would find a
    // null box, so the tween must end with the first.
    const auto drop = [this] { std::exchange(box, nullptr)->removeFromParent(); };
    tween(*box, 1)
        .to(
            "doom", [] { return 0.0; }, [=](double) { drop(); }, 1)
        .x(5)
        .then(this, note('x'));
    delayedCall(0.5, box.get(), note('d'));
    wait(2);
    EXPECT_EQ(done, "");
}

TEST_F(Tweens, MoveTintsGlowsAndScalesAboutTheCentre)
{
    box->graphics().fillRect({0, 0, 20, 20}, WHITE);
    tween(*box, 1).tint(0xFF0000).glow({.alpha = 0.4, .blurX = 10}).scaleAboutCentre(2).ease(linear);
    wait(0.5);
    EXPECT_NEAR(box->colorTransform().offset[0], 127.5, 0.01);
    EXPECT_NEAR(box->glow().blurX, 5, 0.01);
    wait(0.5);
    const Rect bounds = box->getBounds(stage());
    // The 20 wide box grows about its centre at 10, so it reaches from -10 to 30.
    EXPECT_NEAR(bounds.x, -10, 1e-9);
    EXPECT_NEAR(bounds.width, 40, 1e-9);
}

} // namespace
} // namespace glimmora
