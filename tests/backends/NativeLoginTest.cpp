/*
 * Logs in through a loopback port, with the test playing the browser. It takes the redirect
 * address out of the link that the scripted system was asked to open, then loads the page there
 * and posts answers to it. Login and client share the same jobs, so each request is awaited by
 * running them.
 */
#include "backends/native/NativeLogin.h"

#include "RealTime.h"
#include "TemporaryFolder.h"
#include "backends/native/NativeNetwork.h"
#include "runtime/core/Url.h"
#include "support/scripted/ScriptedSystem.h"

#include <gmock/gmock.h>

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

TEST(NativeLoginTest, TakesTheAnswerFromItsOwnPageOnlyAndThenClosesThePort)
{
    Jobs jobs;
    ScriptedSystem system(jobs);
    const TemporaryFolder folder;
    LocalFiles files(folder.path);
    NativeNetwork network(jobs, files);
    const auto browse = [&](HttpRequest request) {
        return await<HttpReply>(jobs, [&](auto onReply) { return network.send(request, onReply); });
    };

    std::vector<std::string> answers;
    const auto view =
        NativeLogin(jobs, system).show({.url = "https://social.test/login?state=7"}, [&](std::string answer) {
            answers.push_back(answer);
        });
    const std::string prefix = "https://social.test/login?state=7&redirect_uri=";
    ASSERT_THAT(system.openedLinks, ElementsAre(StartsWith(prefix)));
    const std::string redirect = decodeUriComponent(system.openedLinks[0].substr(prefix.size()));
    ASSERT_THAT(redirect, StartsWith("http://127.0.0.1:"));
    const auto post = [&](const std::string& origin, std::string_view body) {
        return browse({.url = redirect, .method = "POST", .headers = {{"Origin", origin}}, .body = toBytes(body)});
    };
    // An Origin header has no path, so the slash that ends the redirect is cut off.
    const std::string ownOrigin = redirect.substr(0, redirect.size() - 1);

    // A browser does not send the part after # to a server, so the page has to read it and post
    // it.
    EXPECT_THAT(asText(browse({.url = redirect}).body), HasSubstr("location.hash"));
    EXPECT_EQ(post("https://elsewhere.test", "access_token=forged").status, 403);
    EXPECT_FALSE(post(ownOrigin, std::string(100'000, 'x')).ok());
    EXPECT_THAT(answers, IsEmpty());

    EXPECT_TRUE(post(ownOrigin, "access_token=t&state=7").ok());
    jobs.run();
    EXPECT_THAT(answers, ElementsAre("access_token=t&state=7"));
    // Status 0 means that no HTTP answer came at all: the port is closed.
    EXPECT_EQ(browse({.url = redirect}).status, 0);
}

} // namespace
} // namespace glimmora
