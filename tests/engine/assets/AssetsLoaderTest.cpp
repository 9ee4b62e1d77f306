/*
 * Runs the loader against a scripted network that can hold back, refuse or falsify a reply, and
 * records what comes through the two callbacks. Requests go out as soon as the loader is made, so
 * a test arranges the network first, then makes the loader, then steps frames until the replies
 * are in.
 */
#include "engine/assets/AssetsLoader.h"

#include "engine/assets/Assets.h"
#include "support/AppTest.h"

namespace glimmora {
namespace {

using testing::HasSubstr;

class AssetsLoaderTest : public AppTest, public Owner {
protected:
    std::shared_ptr<AssetsLoader> load()
    {
        return make<AssetsLoader>(addresses, Callback<>{this, [this] { ++completions; }},
                                  Callback<std::string>{this, [this](std::string text) { failures.push_back(text); }});
    }

    const std::vector<std::string> addresses{"assets/bundles/interface.bundle", "assets/bundles/player.bundle",
                                             "assets/bundles/mobile.bundle", "assets/bundles/sounds.bundle"};
    int completions = 0;
    std::vector<std::string> failures;
};

TEST_F(AssetsLoaderTest, AsksForAllAtOnceAndCallsBackWhenTheLastIsIn)
{
    machine.network().hold("interface");
    const auto loader = load();
    // No frame has passed yet, so the four requests do not wait for one another.
    EXPECT_EQ(machine.network().requests.size(), 4u);
    step(5);
    EXPECT_EQ(completions, 0);

    machine.network().release("interface");
    step(5);
    EXPECT_EQ(completions, 1);
    for (const char* name : {"_TarvexLogo", "_PlayerSelectorBg", "_MobileMenuBg", "song_1.aif"})
        EXPECT_FALSE(Assets::get(name).bytes().empty());
}

TEST_F(AssetsLoaderTest, NamesEachBundleThatIsMissingOrUnreadableAndNeverCompletes)
{
    machine.network().fail("player", 404);
    // A reply does arrive here, but its content is no bundle, which has to be reported like a
    // missing file.
    machine.network().reply("mobile", "<html>Please log in</html>");
    const auto loader = load();
    step(5);

    EXPECT_THAT(failures, testing::UnorderedElementsAre(HasSubstr("player.bundle"), HasSubstr("mobile.bundle")));
    EXPECT_EQ(completions, 0);
}

TEST_F(AssetsLoaderTest, ReportsAFailureThatNobodyListensFor)
{
    machine.network().fail("sounds");
    // With no failure callback, the message has to turn up among the application's errors instead.
    const auto loader = make<AssetsLoader>(addresses, Callback<>{});
    step(5);

    EXPECT_THAT(takeErrors(), testing::ElementsAre(HasSubstr("sounds.bundle")));
}

} // namespace
} // namespace glimmora
