/*
 * Checks at which turn of the app a callback is heard, and that pixels are read back in the right
 * order. The first two tests let their callbacks append to a vector, move the app on with wait or
 * step, and compare the vector after each move. The last one draws with plain GL calls and needs
 * no app.
 */
#include "support/AppTest.h"

#include <GLES3/gl3.h>

#include <future>

namespace glimmora {
namespace {

using ScriptedPlatformTest = AppTest;

TEST_F(ScriptedPlatformTest, HeldRepliesComeOnReleaseOrTimeOutAndCancelledOnesNever)
{
    ScriptedNetwork& network = machine.network();
    network.reply("http://a.test/", "hello");
    network.hold("a.test");

    std::vector<std::string> heard;
    const auto note = [&](const HttpReply& reply) { heard.emplace_back(reply.ok() ? asText(reply.body) : "failed"); };
    const auto patient = network.send({.url = "http://a.test/1"}, note);
    const auto hasty = network.send({.url = "http://a.test/2", .timeout = 1}, note);
    // The handle is captured by reference because the request drops itself from its own second
    // callback, so nothing of it reaches the list.
    PendingPtr fickle = network.send({.url = "http://a.test/3"}, note, [&](auto, auto) { fickle.reset(); });

    // Two seconds outlast the timeout of 1 on the second request. The first one has no such short
    // limit and stays held until the release.
    wait(2);
    EXPECT_THAT(heard, testing::ElementsAre("failed"));
    network.release("a.test");
    step();
    EXPECT_THAT(heard, testing::ElementsAre("failed", "hello"));
}

TEST_F(ScriptedPlatformTest, WorkApartAnswersAtTheNextTurnEvenAfterAFailureAndNeverOnceDropped)
{
    System& system = machine.system();
    std::vector<std::string> answers;
    const PendingPtr good = system.workApart([] {}, [&] { answers.emplace_back("good"); });
    const PendingPtr failing =
        system.workApart([] { throw std::runtime_error("out of luck"); }, [&] { answers.emplace_back("failing"); });
    // The dropped work holds until it is let go, for some seconds at most, and owns all that it uses.
    auto letGo = std::make_shared<std::promise<void>>();
    auto ended = std::make_shared<std::promise<bool>>();
    std::future<bool> wasLetGo = ended->get_future();
    PendingPtr dropped = system.workApart(
        [letGo = letGo->get_future().share(), ended] {
            ended->set_value(letGo.wait_for(std::chrono::seconds(10)) == std::future_status::ready);
        },
        [&] { answers.emplace_back("dropped"); });
    // Dropping comes before letting go. If the reset waited for the work, the promise would still
    // be unset, wait_for would run out after ten seconds and wasLetGo would give false.
    dropped.reset();
    letGo->set_value();
    EXPECT_TRUE(wasLetGo.get()) << "dropping the work waited for it";
    EXPECT_THAT(answers, testing::IsEmpty());
    step();
    EXPECT_THAT(answers, testing::ElementsAre("good", "failing"));
    EXPECT_THAT(takeErrors(), testing::ElementsAre("out of luck"));
}

TEST(SoftwareContextTest, ReadsRowsFromTheTop)
{
    const SoftwareContext context(2, 2);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // GL counts rows from the bottom, so y = 1 in a picture two rows high is the top row. The red
    // clear therefore has to show at pixel (0, 0).
    glScissor(0, 1, 1, 1);
    glClearColor(1, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);

    const Picture picture(context.read());
    EXPECT_EQ(picture.pixel(0, 0), 0xFFFF0000);
    EXPECT_EQ(picture.pixel(0, 1), 0xFF000000);
}

} // namespace
} // namespace glimmora
