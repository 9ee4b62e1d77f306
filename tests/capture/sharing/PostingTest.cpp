/*
 * Drives the desktop and phone Facebook controllers through scripted login pages and a scripted
 * network, and checks the events they send and the requests they make. A test calls begin, which
 * keeps the controller in fb and lets log watch it, then usually logIn and upload, and reads the
 * outcome with events. Reading empties the log, so each check covers just what came since the one
 * before it, and moving a check changes what the next one sees.
 */
#include "SharingTest.h"
#include "capture/social/FacebookMobileController.h"
#include "foundation/content/LifeStyleState.h"

namespace glimmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using testing::StartsWith;

class PostingTest : public SharingTest {
protected:
    template <class Controller = FacebookController>
    std::shared_ptr<Controller> begin()
    {
        // Kept in fb as well as returned, so that the helpers work on the base type while a phone
        // test can call what its own controller adds.
        auto controller = make<Controller>();
        fb = controller;
        log.watch(*fb, Event::INIT, Event::COMPLETE, SharingEvent::FAILED);
        EXPECT_THAT(events(), ElementsAre("init"));
        return controller;
    }

    // Needs a controller from begin and an empty log, since it expects a single init event from
    // the granted login.
    void logIn()
    {
        fb->login();
        login.grant();
        EXPECT_THAT(events(), ElementsAre("init"));
        EXPECT_TRUE(fb->isLoggedIn());
    }

    /// What has been sent since the last call, once all that is under way has ended.
    std::vector<std::string> events()
    {
        // Replies arrive as the clock moves on, so the log is read after five seconds of it.
        step(5);
        const auto types = log.types();
        log.clear();
        return types;
    }

    // The body of the first photo request of the test; later posts do not change what this
    // returns.
    std::string postedForm() const { return std::string(asText(network.requestsTo("/me/photos").at(0).body)); }

    std::shared_ptr<FacebookController> fb;
    EventLog log;
};

TEST_F(PostingTest, LogsInOncePostsAndOpensTheBrandsAlbum)
{
    machine.page.emplace().location = "https://brand.test/shop/index.html?from=a/b#c/d";
    // The list holds an entry that is no object, an album of another name and two that match. The
    // first match wins, whatever its letter case and the words around it, so the second link is
    // the one opened.
    network.reply("/me/albums", R"({"data": [7, {"name": "Holidays", "link": "https://social.test/1"},
        {"name": "My TarVex faces", "link": "https://social.test/2"}, {"name": "tarvex", "link": "https://x.test"}]})");
    begin();
    logIn();
    // Already logged in: this must neither open the pages again nor send an event.
    fb->login();
    EXPECT_THAT(events(), IsEmpty());

    ASSERT_EQ(login.pages.asked.size(), 1u);
    EXPECT_THAT(login.pages.asked[0].url, StartsWith("https://social.test/dialog/oauth?client_id=app-1&"));
    EXPECT_EQ(login.variable("scope"), "publish_stream,user_photos");
    EXPECT_EQ(login.pages.asked[0].channelUrl, "https://brand.test/shop/channel.php");
    EXPECT_FALSE(login.pages.asked[0].viewport);

    LifeStyleState::activeIndex = 2;
    fb->upload(picture);
    EXPECT_THAT(events(), ElementsAre("complete"));
    // The blank line before the caption and the line break after it pin the whole form field, not
    // just a part of it.
    EXPECT_THAT(postedForm(), HasSubstr("\r\n\r\nTARVEX® glimmora Yourself http://images.test/ KINDRO™\r\n"));
    EXPECT_THAT(postedForm(), HasSubstr("name=\"image\"; filename=\"tarvex\""));
    EXPECT_THAT(machine.system().openedLinks, ElementsAre("https://social.test/2"));
    // The token travels in the header and must stay out of the address.
    for (const HttpRequest& request : network.requestsTo("https://api.social.test/me/")) {
        EXPECT_THAT(request.headers, Contains(Pair("Authorization", std::string("Bearer ") + ScriptedLogin::TOKEN)));
        EXPECT_THAT(request.url, Not(HasSubstr(ScriptedLogin::TOKEN)));
    }
}

TEST_F(PostingTest, OnlyAWholeAnswerToThisVeryLoginCounts)
{
    begin();
    fb->login();
    // The state of an attempt that the next login replaces, so an answer carrying it comes too
    // late.
    const std::string earlierState = login.variable("state");
    // In turn: nothing, no state, a stale state, a refusal, a missing permission, and a token that
    // decodes to a line break, which would split the header it is sent in.
    for (std::string answer : std::vector<std::string>{
             "", "access_token=t", "access_token=t&state=" + earlierState, "error=access_denied&state=$",
             "access_token=t&scope=user_photos&state=$", "access_token=t%0D%0AHost:+x&state=$"}) {
        SCOPED_TRACE(answer);
        fb->login();
        // A trailing $ stands for the state of the login now open, which is not known until login
        // has been called.
        if (answer.ends_with('$'))
            answer.replace(answer.size() - 1, 1, login.variable("state"));
        login.pages.answer(answer);
        EXPECT_THAT(events(), ElementsAre("sharingFailed", "init"));
        EXPECT_FALSE(fb->isLoggedIn());
    }
    // Without a login, an upload fails before a request is sent.
    fb->upload(picture);
    EXPECT_THAT(events(), ElementsAre("sharingFailed"));
    EXPECT_THAT(network.requestsTo("/me/"), IsEmpty());

    fb->login();
    // The granted permissions may come in another order than asked for and with others among them.
    login.pages.answer("access_token=t&scope=user_photos+email+publish_stream&state=" + login.variable("state"));
    EXPECT_THAT(events(), ElementsAre("init"));
}

TEST_F(PostingTest, ABadAlbumListOpensNothingAndSpoilsNoPost)
{
    begin();
    logIn();
    // Links that are not web addresses, a list of the wrong type and a reply that is no JSON: the
    // photo is posted by then, so the outcome is still complete.
    for (const char* reply : {R"({"data": [{"name": "tarvex", "link": "javascript:void 0"}]})",
                              R"({"data": [{"name": "tarvex", "link": "file:///etc"}]})", R"({"data": 3})", "down"}) {
        network.reply("/me/albums", reply);
        fb->upload(picture);
        EXPECT_THAT(events(), ElementsAre("complete")) << reply;
    }
    EXPECT_THAT(machine.system().openedLinks, IsEmpty());
}

TEST_F(PostingTest, AFailedPostSaysSoAndATokenThatHasRunOutEndsTheLogin)
{
    begin();
    logIn();
    // A 200 whose body reports an error is a failure too. 401 comes last because it ends the login
    // that the other two rounds need.
    for (const int status : {200, 500, 401}) {
        network.reply("/me/photos", R"({"error": {}})", status);
        fb->upload(picture);
        EXPECT_THAT(events(), ElementsAre("sharingFailed"));
        EXPECT_EQ(fb->isLoggedIn(), status != 401);
    }
    EXPECT_THAT(network.requestsTo("/me/albums"), IsEmpty());
    logIn();
}

TEST_F(PostingTest, OnAPhoneTheLoginFollowsTheStageAndAPostHasNoAlbumStep)
{
    usePhone();
    const auto mobile = begin<FacebookMobileController>();
    // A size given before the login does not reach the viewport. One given while the pages are
    // open does: 960 by 640 leaves 960 by 540 under the top 100.
    mobile->resize(1, 1);
    mobile->login();
    EXPECT_EQ(login.pages.asked.back().viewport, (Viewport{0, 100, 640, 860}));
    mobile->resize(960, 640);
    EXPECT_EQ(login.pages.asked.back().viewport, (Viewport{0, 100, 960, 540}));
    // The flag is off while the login pages are open; closing them and completing the login must
    // both turn it on again.
    EXPECT_FALSE(settings.exitable);
    mobile->close();
    EXPECT_TRUE(settings.exitable);
    EXPECT_FALSE(login.pages.isOpen());
    EXPECT_THAT(events(), IsEmpty());

    logIn();
    EXPECT_TRUE(settings.exitable);
    fb->upload(picture);
    EXPECT_THAT(events(), ElementsAre("complete"));
    // Unlike on the desktop, the caption ends without a link.
    EXPECT_THAT(postedForm(), HasSubstr("\r\n\r\nTARVEX® glimmora Yourself\r\n"));
    EXPECT_THAT(network.requestsTo("/me/albums"), IsEmpty());
}

} // namespace
} // namespace glimmora
