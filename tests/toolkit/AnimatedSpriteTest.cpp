/*
 * Checks how an animated sprite moves between hidden and visible, which events it sends, and how
 * its children follow. Each test drives a root sprite on the stage, lets simulated time pass and
 * compares values, states and logged events. Events are checked as whole lists in some tests, so
 * that a repeated or missing one shows.
 */
#include "toolkit/animation/AnimatedSprite.h"

#include "support/AppTest.h"

namespace glimmora {
namespace {

using testing::ElementsAre;

class AnimatedSpriteTest : public AppTest {
protected:
    // The root is declared before the log because members are built in order and the log listens
    // to it.
    std::shared_ptr<AnimatedSprite> root = stage().add<AnimatedSprite>();
    EventLog log{*root, AnimationEvent::ANIMATE_IN_START, AnimationEvent::ANIMATE_OUT_START,
                 AnimationEvent::ANIMATED_IN, AnimationEvent::ANIMATED_OUT};
};

TEST_F(AnimatedSpriteTest, AnimatesInAndOutAndSaysSo)
{
    EventLog asView(*root, ContentEvent::ANIMATED_IN);
    // The sprite is hidden already, so this call logs nothing: the list at the end starts with
    // ANIMATE_IN_START.
    root->animateOut();
    EXPECT_EQ(root->animationState(), "hidden");

    root->animateIn(AnimatedSprite::DEFAULT, 0.25);
    // Of these 0.5 seconds, 0.25 are the delay. The other 0.25 are half of a run of 0.5, hence the
    // value 0.5.
    wait(0.5);
    EXPECT_NEAR(root->animationValue(), 0.5, 0.04);
    EXPECT_EQ(root->animationState(), "animating in");
    wait(0.3);
    EXPECT_EQ(root->animationState(), "visible");
    EXPECT_EQ(asView.count(ContentEvent::ANIMATED_IN), 1);

    // With a duration of 0 the sprite is hidden at once, in spite of the delay of 5. This one call
    // logs ANIMATE_OUT_START twice.
    root->animateOut(0, 5);
    EXPECT_EQ(root->animationState(), "hidden");
    EXPECT_THAT(log.types(), ElementsAre("ANIMATE_IN_START", "ANIMATED_IN", "ANIMATE_OUT_START", "ANIMATE_OUT_START",
                                         "ANIMATED_OUT"));
}

TEST_F(AnimatedSpriteTest, TurningBackRunsOnlyTheWayThatIsLeft)
{
    // After 0.5 of 2 seconds the value is 0.25. Going back at one second for the full way takes
    // 0.25 more, so the end comes at 0.75.
    root->animateIn(2);
    wait(0.5);
    root->animateOut(1);
    wait(2);
    EXPECT_NEAR(log.timeOf(AnimationEvent::ANIMATED_OUT), 0.75, 0.04);
    EXPECT_EQ(log.count(AnimationEvent::ANIMATED_IN), 0);
}

TEST_F(AnimatedSpriteTest, EndsAreReportedOnlyForAnExactValueThatMovesTheEasedOne)
{
    root->setAnimationValue(1.5);
    EXPECT_EQ(root->animationValue(), 1);

    root->setAnimationValue(0.1);
    root->setRampAnimation(0, 1, 1);
    root->animateIn();
    wait(2.1);
    EXPECT_EQ(root->easedAnimationValue, 1);
    // The count covers the whole test. Neither the 1.5 that was cut to 1 nor the run above reports
    // an end: the ramp's last part leaves the eased value at 1, so the exact value arrives without
    // moving it.
    EXPECT_EQ(log.count(AnimationEvent::ANIMATED_IN), 0);
    EXPECT_THROW(root->setRampAnimationOut(0, 0), std::invalid_argument);
}

TEST_F(AnimatedSpriteTest, ChildrenShapeTheirParentsEasedValueFurther)
{
    const auto child = root->add<AnimatedSprite>();
    const auto grandchild = child->add<AnimatedSprite>();
    root->setEasingIn(EasingKernel::OUT_CUBIC);
    child->setRampAnimationIn(3, 1, 0, true);
    // The child's ramp of 3, 1 and 0 adds up to the grandchild's 4 seconds. Only the way in was
    // set, so the way out keeps 0.5.
    EXPECT_EQ(grandchild->defaultInDuration(), 4);
    EXPECT_EQ(grandchild->defaultOutDuration(), 0.5);

    root->setAnimationValue(0.5);
    // OUT_CUBIC turns 0.5 into 1 - 0.5³ = 0.875. On the ramp's 4 parts that is 3.5, which is 0.5
    // into the part after the first 3.
    EXPECT_NEAR(child->animationValue(), 0.875, 1e-9);
    EXPECT_NEAR(grandchild->animationValue(), 0.5, 1e-9);

    grandchild->passControlUpToParent();
    child->passControlUpToParent();
    root->setAnimationValue(0.6);
    // The root's 0.6 eases to 0.936, and the grandchild now takes it directly. Through the child's
    // ramp it would have been 0.744.
    EXPECT_EQ(grandchild->animationValue(), root->easedAnimationValue);

    root->animateIn();
    wait(1);
    EXPECT_EQ(child->animationState(), "visible");
    EXPECT_EQ(grandchild->animationState(), "visible");
}

TEST_F(AnimatedSpriteTest, OnlyFollowersFollowAndTheyGoAllTheWay)
{
    // Three ways not to follow the root in: taken off it, moved to another parent, or excluded.
    // Bringing the excluded one to the front must not include it again.
    const auto removed = root->add<AnimatedSprite>(), stolen = root->add<AnimatedSprite>(),
               outOnly = root->add<AnimatedSprite>();
    root->removeChild(*removed);
    stage().addChild(stolen);
    root->excludeChildFromAnimateIn(*outOnly);
    root->childToFront(*outOnly);

    root->animateIn(0);
    for (const auto& child : {removed, stolen, outOnly})
        EXPECT_EQ(child->animationValue(), 0);

    root->animateOut(1);
    wait(0.5);
    // The child was still at 0, yet it takes the root's value on the way from 1 to 0 and so stands
    // at 0.5 halfway.
    EXPECT_NEAR(outOnly->animationValue(), 0.5, 0.04);
    wait(0.6);
    EXPECT_EQ(outOnly->animationState(), "hidden");
}

TEST_F(AnimatedSpriteTest, ASpriteNeverFollowsItselfNorOneThatFollowsIt)
{
    const auto child = root->add<AnimatedSprite>();
    const auto grandchild = child->add<AnimatedSprite>();
    // Each of these calls would close a circle, in which an update would come back to its own
    // sender. The event list below would show any extra round.
    root->includeChildInAnimate(*root);
    grandchild->includeChildInAnimateOut(*root);
    child->includeChildInAnimateIn(*child);

    root->animateIn(0.5);
    wait(1);
    root->animateOut(0.5);
    wait(1);
    EXPECT_EQ(grandchild->animationState(), "hidden");
    EXPECT_THAT(log.types(), ElementsAre("ANIMATE_IN_START", "ANIMATED_IN", "ANIMATE_OUT_START", "ANIMATE_OUT_START",
                                         "ANIMATED_OUT"));
}

TEST_F(AnimatedSpriteTest, AListenerMayTurnItBack)
{
    const auto child = root->add<AnimatedSprite>();
    // The listener turns the root back while its arrival is still being reported. The child must
    // end at 0 too, not at the 1 of the interrupted update.
    root->on(AnimationEvent::ANIMATED_IN, &log, [this] { root->animateOut(0); });
    root->animateIn();
    wait(1);
    EXPECT_EQ(root->animationState(), "hidden");
    EXPECT_EQ(child->animationValue(), 0);
}

} // namespace
} // namespace glimmora
