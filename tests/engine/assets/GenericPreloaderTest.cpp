/*
 * Puts a spinner on the stage and lets frames pass to see where its art stands, which way it turns
 * and when its container shows.
 */
#include "engine/assets/GenericPreloader.h"

#include "runtime/display/Bitmap.h"
#include "support/AppTest.h"

namespace glimmora {
namespace {

using GenericPreloaderTest = AppTest;

TEST_F(GenericPreloaderTest, TurnsClockwiseOnWholePixelsBelowItsOriginWithoutChangingSize)
{
    const auto spinner = stage().add<GenericPreloader>();
    spinner->setPosition(10.5, 10.4);
    const Rect bounds = spinner->getBounds(stage());
    // The origin lies at fractions of a pixel, yet the centre lands on whole ones.
    EXPECT_EQ(bounds.centre(), (Point{11, 80}));

    step(8);
    const auto art = find<Bitmap>(*spinner);
    // With y pointing down, a positive b means a clockwise turn.
    EXPECT_GT(art->matrix().b, 0.3);
    EXPECT_NEAR((art->getBounds(stage()).centre() - bounds.centre()).length(), 0, 1e-6);
    EXPECT_EQ(spinner->getBounds(stage()), bounds);
}

TEST_F(GenericPreloaderTest, FadesInAndOutAfterTheDelay)
{
    const auto spinner = stage().add<GenericPreloader>();
    spinner->animateIn(0.5);
    wait(0.45);
    EXPECT_FALSE(spinner->container->visible());
    // At 0.65 seconds, 0.15 after the delay, the fade is about half done.
    wait(0.2);
    EXPECT_TRUE(spinner->container->visible());
    EXPECT_NEAR(spinner->container->alpha(), 0.5, 0.07);

    wait(0.2);
    spinner->animateOut(0.5);
    wait(0.65);
    EXPECT_NEAR(spinner->container->alpha(), 0.5, 0.07);
    wait(0.2);
    EXPECT_FALSE(spinner->container->visible());
}

} // namespace
} // namespace glimmora
