#include "support/AppTest.h"

#include <GLES3/gl3.h>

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
    PendingPtr fickle = network.send({.url = "http://a.test/3"}, note, [&](auto, auto) { fickle.reset(); });

    wait(2);
    EXPECT_THAT(heard, testing::ElementsAre("failed"));
    network.release("a.test");
    step();
    EXPECT_THAT(heard, testing::ElementsAre("failed", "hello"));
}

TEST(SoftwareContextTest, ReadsRowsFromTheTop)
{
    const SoftwareContext context(2, 2);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 1, 1, 1);
    glClearColor(1, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);

    const Picture picture(context.read());
    EXPECT_EQ(picture.pixel(0, 0), 0xFFFF0000);
    EXPECT_EQ(picture.pixel(0, 1), 0xFF000000);
}

} // namespace
} // namespace glimmora
