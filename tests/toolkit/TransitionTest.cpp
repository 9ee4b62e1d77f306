/*
 * Follows the transitions frame by frame and checks opacity, filters and the events that mark the
 * end of an entry or exit. Each test puts an effect on the stage, attaches a log before starting
 * it, and then counts frames until the event arrives. Most of the checks hang on exact frame
 * counts, so a changed duration or an extra frame of delay fails them.
 */
#include "runtime/tween/Tween.h"
#include "toolkit/ToolkitTest.h"
#include "toolkit/transitions/Confirmation.h"
#include "toolkit/transitions/NavigationTitle.h"

namespace glimmora {
namespace {

class TransitionTest : public ToolkitTest {
protected:
    // Call it only while the art has filters and the last one is a displacement map: `back` needs
    // an entry, and `std::get` throws on another kind.
    double staticScale() const { return std::get<DisplacementMapFilter>(art->filters().back()).scaleX; }

    // Created after the base class has been built, which is what loads the bundles that this
    // lookup needs.
    std::shared_ptr<Sprite> art = Assets::get("_NavArvelloTitle").create();
};

TEST_F(TransitionTest, DisplacementSwellsAndSettles)
{
    const auto effect = stage().add<DisplacementEffect>(art);
    EventLog log(*effect, IN, OUT);
    EXPECT_EQ(art->alpha(), 0);
    effect->animateIn();
    // A second tween on the same effect, over before the checks, must not cut the entry short.
    tween(*effect, 0.1).x(5);
    wait(0.2);

    EXPECT_NEAR(art->alpha(), 0.5, 1e-6);
    ASSERT_EQ(art->filters().size(), 5);
    for (const int i : {0, 4})
        EXPECT_NEAR(std::get<BlurFilter>(art->filters()[i]).blurY, 20, 1e-6);
    for (const int i : {1, 2, 3})
        EXPECT_NEAR(std::get<DisplacementMapFilter>(art->filters()[i]).scaleX, 30, 1e-6);

    EXPECT_EQ(framesUntil(log, IN), 12);
    EXPECT_EQ(art->alpha(), 1);
    EXPECT_TRUE(art->filters().empty());
}

TEST_F(TransitionTest, StaticIsStrongForTwelveFramesAndHoldsAfterTheTween)
{
    const auto title = stage().add<NavigationTitle>(art);
    EventLog log(*title, IN, OUT);
    title->animateIn();
    for (int frame = 1; frame < 42; ++frame) {
        step();
        // The static stays between 12 and 25 for 12 frames, then at 2 or less. The filters must
        // last through frame 41, and the entry ends on frame 42.
        EXPECT_GE(staticScale(), frame <= 12 ? 12 : 0);
        EXPECT_LE(staticScale(), frame <= 12 ? 25 : 2);
    }
    EXPECT_EQ(framesUntil(log, IN), 1);
    EXPECT_TRUE(art->filters().empty());

    title->animateOut(0.1);
    EXPECT_EQ(framesUntil(log, OUT), 30);
    wait(1);
    EXPECT_EQ(log.types().size(), 2);
    EXPECT_EQ(art->alpha(), 0);
}

TEST_F(TransitionTest, EffectsThatStartTogetherHaveTheirNoiseMadeApartAFewAtATime)
{
    std::vector<std::shared_ptr<Sprite>> arts;
    for (int i = 0; i < 9; ++i)
        stage().add<DisplacementEffect>(arts.emplace_back(make<Sprite>()))->animateIn();
    const auto withNoise = [&] {
        return std::ranges::count_if(
            arts, [](const auto& art) { return std::get<DisplacementMapFilter>(art->filters().at(1)).map != nullptr; });
    };
    step();
    EXPECT_EQ(withNoise(), 0) << "no frame makes noise";
    step();
    // Three effects get their noise in each frame from the second on: 3, 6, then 9 after four
    // steps.
    EXPECT_EQ(withNoise(), 3);
    step(2);
    EXPECT_EQ(withNoise(), 9);
}

TEST_F(TransitionTest, AnInterruptedEntryReportsNothing)
{
    const auto effect = stage().add<DisplacementGlitchEffect>(art);
    // With 0 the art is already at full opacity when the exit starts, yet the entry's event must
    // still not arrive. With 0.4 the exit starts halfway.
    for (const double duration : {0.0, 0.4}) {
        EventLog log(*effect, IN, OUT);
        effect->animateIn(0, duration);
        wait(duration / 2);
        effect->animateOut();
        EXPECT_NEAR(art->alpha(), duration == 0 ? 1 : 0.5, 1e-6);
        EXPECT_EQ(framesUntil(log, OUT), 24);
        wait(1);
        EXPECT_EQ(log.count(IN), 0);
    }
}

TEST_F(TransitionTest, ConfirmationFitsItsTextAndReportsItsFades)
{
    const auto toast = stage().add<Confirmation>("SAVED");
    EventLog log(*toast, IN, OUT);
    EXPECT_FALSE(findText("SAVED"));
    toast->animateIn(0.2);
    // The delay takes 12 of these frames and the fade 18, the same as the fade out below.
    EXPECT_EQ(framesUntil(log, IN), 30);
    ASSERT_TRUE(findText("SAVED"));
    EXPECT_DOUBLE_EQ(toast->width(), findText("SAVED")->width() + 40);
    EXPECT_EQ(toast->height(), 50);
    toast->animateOut();
    EXPECT_EQ(framesUntil(log, OUT), 18);
    EXPECT_FALSE(findText("SAVED"));
}

} // namespace
} // namespace glimmora
