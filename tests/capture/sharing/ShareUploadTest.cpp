/*
 * Checks what ShareUpload sends to the image server and which link it forms from the replies. The
 * fixture's upload runs one whole upload and looks at the callback and at who still holds the
 * pictures; the tests then read the recorded requests and the static url and succeeded. That
 * result outlives a single upload, so the failure test begins with a good one to show that an old
 * key does not linger.
 */
#include "capture/sharing/ShareUpload.h"

#include "SharingTest.h"
#include "foundation/content/LifeStyleState.h"
#include "foundation/xml/XmlParser.h"

namespace glimmora {
namespace {

using testing::Contains;
using testing::Pair;
using testing::SizeIs;

class ShareUploadTest : public SharingTest {
protected:
    /// Uploads copies of the picture, and checks that the callback comes once and finds them gone.
    void upload(bool withThumbnail = true)
    {
        auto face = std::make_shared<Picture>(*picture);
        auto thumbnail = withThumbnail ? std::make_shared<Picture>(4, 3) : nullptr;
        int calls = 0;
        // The weak pointers are taken before the pictures are moved away, and expire once the
        // uploader has let go of both. One made from a null thumbnail counts as expired from the
        // start.
        const Callback<> onDone{&stage(), [&calls, first = std::weak_ptr(face), second = std::weak_ptr(thumbnail)] {
                                    ++calls;
                                    EXPECT_TRUE(first.expired() && second.expired());
                                }};
        // Drops earlier requests, so that a test counts those of its latest upload.
        network.requests.clear();
        ShareUpload::upload(onDone, std::move(face), std::move(thumbnail));
        // The callback must not run inside the call itself.
        EXPECT_EQ(calls, 0);
        // Long enough for a request that gets no reply to be given up, which the held case below
        // depends on.
        wait(40);
        EXPECT_EQ(calls, 1);
    }
};

TEST_F(ShareUploadTest, SendsTheFaceUnchangedAndThenTheThumbnailUnderItsKey)
{
    LifeStyleState::activeIndex = 3;
    upload();

    ASSERT_THAT(network.requests, SizeIs(2));
    const HttpRequest& face = network.requests[0];
    EXPECT_EQ(face.method + " " + face.url, "POST http://images.test/save_image.php?style=3&dir=processed");
    EXPECT_THAT(face.headers, Contains(Pair("Content-type", "application/octet-stream")));
    EXPECT_EQ(Picture::decode(face.body)->pixels().rgba, picture->pixels().rgba);
    EXPECT_EQ(network.requests[1].url, "http://images.test/save_image.php?style=3&dir=thumbs&key=K-1_a");
    // The thumbnail is 4 wide and the face 8, so the width tells which picture was sent second.
    EXPECT_EQ(Picture::decode(network.requests[1].body)->width(), 4);
    EXPECT_EQ(ShareUpload::url(), "http://images.test/?f=K-1_a");

    upload(false);
    EXPECT_THAT(network.requests, SizeIs(1));
    // An address in the content takes the place of the configured server, without a new upload. A
    // slash is added where it lacks one, while the configured address, which ends in one, gets no
    // second.
    Content::DATA = parseXmlDocument("<xml><serverurl>https://brand.test/glimmora</serverurl></xml>");
    EXPECT_EQ(ShareUpload::url(), "https://brand.test/glimmora/?f=K-1_a");
}

TEST_F(ShareUploadTest, EveryFailureEndsWithoutAKeyEvenAfterAGoodUpload)
{
    const auto expectFailure = [this] {
        upload();
        EXPECT_FALSE(ShareUpload::succeeded());
        // The link ends right after "f=", so no key is left, and without a key no thumbnail is
        // sent.
        EXPECT_EQ(ShareUpload::url().back(), '=');
        EXPECT_TRUE(network.requestsTo("thumbs").empty());
    };
    upload();
    ASSERT_TRUE(ShareUpload::succeeded());

    const std::string tooLong = R"({"success": 1, "key": ")" + std::string(65, 'k') + R"("})";
    // No JSON object, success missing or false in several forms, then a key that is missing, no
    // string, has characters of a path or is 65 long.
    for (const char* reply :
         {"<html>", "[1]", R"({"key": "K"})", R"({"success": false, "key": "K"})", R"({"success": 0, "key": "K"})",
          R"({"success": "", "key": "K"})", R"({"success": true})", R"({"success": true, "key": 7})",
          R"({"success": true, "key": "../K"})", tooLong.c_str()}) {
        SCOPED_TRACE(reply);
        network.reply("/save_image.php", reply);
        expectFailure();
    }
    network.reply("/save_image.php", R"({"success": true, "key": "K"})", 500);
    expectFailure();
    // A good reply is put back first, so that the silence alone causes the next failure.
    network.reply("/save_image.php", R"({"success": true, "key": "K"})");
    network.hold("/save_image.php");
    expectFailure();
    machine.settings.imageServer = "";
    expectFailure();
    EXPECT_TRUE(network.requests.empty());
}

TEST_F(ShareUploadTest, TheThumbnailsReplyCanReplaceTheKeyButNotSpoilIt)
{
    for (const auto& [reply, key] :
         {std::pair{R"({"key": "L"})", "L"}, {R"({"key": "a&b"})", "K-1_a"}, {"", "K-1_a"}}) {
        // Matches the second request alone; the face still gets K-1_a. A usable key replaces that
        // one even without a success field, while a malformed key or an empty reply leaves it as
        // it was.
        network.reply("dir=thumbs", reply);
        upload();
        EXPECT_EQ(ShareUpload::url(), std::string("http://images.test/?f=") + key);
    }
}

} // namespace
} // namespace glimmora
