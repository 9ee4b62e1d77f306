/*
 * Checks the order in which queued assets reach their targets, and how the background picture
 * changes. The queue tests ask the shared loader for scripted files, advance frames with step, and
 * read one list in which Receiver notes both property names and finished addresses, so a single
 * comparison covers deliveries and callbacks together. The background tests tell their two
 * pictures apart by width alone and follow the fade through the view's backgroundAlpha.
 */
#include "SceneTest.h"
#include "engine/scene/AssetProperty.h"
#include "engine/scene/BGManager.h"
#include "engine/scene/Global3DAssets.h"
#include "engine/scene/WeakAsynchAssetLoader.h"
#include "support/scripted/Files.h"

#include <gmock/gmock.h>

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Takes an asset under any name, and notes the name.
struct Receiver : Owner, Reflected {
    std::vector<std::string> received;

    Property property(std::string_view name) override
    {
        // The name is copied into the setter, which runs later, when the view passed in may no
        // longer be valid.
        return assetProperty<Owner>([this, name = std::string(name)](auto) { received.push_back(name); });
    }
};

class AssetQueueTest : public SceneTest {
protected:
    AssetQueueTest()
    {
        for (const char* file : {"a.jpg", "b.jpg"})
            network.files[file] = siteFile("assets/3d/cubemaps/soft/cubeMap0000.jpg");
        // Three groups of one triangle each, so the model arrives as three parts.
        network.reply("three.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\ng a\nf 1 2 3\ng b\nf 1 2 3\ng c\nf 1 2 3\n");
    }

    void ask(const std::string& url, const std::string& property, AssetKind kind = AssetKind::Image)
    {
        WeakAsynchAssetLoader::singleton().load(kind, url, {receiver, property},
                                                {&receiver, [=, this] { receiver.received.push_back(url + " done"); }});
    }

    Receiver receiver;
};

TEST_F(AssetQueueTest, LoadsOneAddressAtATimeAndEachOnce)
{
    SpinnerLog spinners;
    ask("a.jpg", "first");
    ask("b.jpg", "other");
    // Joins the load already under way, so "second" is delivered ahead of "other", which was asked
    // for earlier.
    ask("a.jpg", "second");
    EXPECT_EQ(network.requests.size(), 1u);
    // Each picture arrives, and is decoded in a turn after that.
    step(5);
    // No step follows, so "cached" has to be delivered within the call itself.
    ask("a.jpg", "cached");

    EXPECT_THAT(receiver.received, ElementsAre("first", "second", "a.jpg done", "other", "b.jpg done", "cached"));
    EXPECT_EQ(network.requests.size(), 2u);
    EXPECT_THAT(spinners.spinnerCalls, ElementsAre("show 0", "show site 0", "show 0", "show site 0", "hide 0.5",
                                                   "hide site 0.5", "hide 0.5", "hide site 0.5"));
}

TEST_F(AssetQueueTest, AModelArrivesPartByPartAndOnlyAtTargetsThatStillExist)
{
    {
        // Destroyed at the end of this block, while its picture is still on the way. The loader
        // must pass over it and go on to the model.
        Receiver gone;
        WeakAsynchAssetLoader::singleton().load(AssetKind::Image, "a.jpg", {gone, "picture"});
    }
    ask("three.obj", "part", AssetKind::Any);
    step(5);
    EXPECT_THAT(receiver.received, ElementsAre("part", "part", "part", "three.obj done"));
}

TEST_F(AssetQueueTest, GoesOnAfterFailuresAndTriesThemAgainWhenAsked)
{
    SpinnerLog spinners;
    ask("missing.jpg", "missing");
    ask("a.jpg", "good");
    // The file exists but holds a model, so asking for it as an image has to fail too.
    ask("three.obj", "no picture");
    step(8);
    EXPECT_THAT(receiver.received, ElementsAre("good", "a.jpg done"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("missing.jpg"), HasSubstr("three.obj")));
    EXPECT_FALSE(spinners.siteSpinnerTurning);

    network.files["missing.jpg"] = network.files["a.jpg"];
    ask("missing.jpg", "found");
    step(2);
    EXPECT_THAT(receiver.received, testing::Contains("found"));
}

TEST_F(AssetQueueTest, EachCubeFaceIsRedUntilItsOwnFileArrives)
{
    network.hold("hard/cubeMap0003");
    const Global3DAssets assets;
    wait(0.5);
    const auto& faces = assets.cubeMapHard->faces();
    // Face 0 comes from cubeMap0002, face 1 from cubeMap0000, and so on. The sixth face is left
    // out because its file is the one held back.
    const std::array numbers{2, 0, 4, 5, 1};
    for (std::size_t face = 0; face < numbers.size(); ++face) {
        const Bytes file = siteFile(fmt::format("assets/3d/cubemaps/hard/cubeMap000{}.jpg", numbers[face]));
        EXPECT_TRUE(faces[face]->pixels().rgba == Picture::decode(file)->pixels().rgba) << face;
    }
    EXPECT_EQ(faces.back()->pixel(0, 0), 0xFFFF0000);
}

class BackgroundTest : public SceneTest {
protected:
    BackgroundTest()
    {
        configuration.bgImagePath = "bgs/";
        network.files["bgs/A"] = machine.codec().encodePng(Picture(1, 1).pixels());
        network.files["bgs/B"] = machine.codec().encodePng(Picture(2, 1).pixels());
    }

    // The width serves as an index into " AB": 1 gives A and 2 gives B.
    char shown() const { return view->background ? " AB"[view->background->bitmapData->width()] : ' '; }

    std::shared_ptr<View3D> view = make<View3D>(make<ObjectContainer3D>(), make<Camera3D>(), make<DefaultRenderer>());
    BGManager backgrounds{view};
};

TEST_F(BackgroundTest, ChangesByWayOfBlack)
{
    backgrounds.load("A");
    wait(3);
    backgrounds.load("A");
    wait(0.5);
    // Asking again for the picture already shown must not start a fade.
    EXPECT_EQ(view->backgroundAlpha, 1);

    backgrounds.load("B");
    // Just before the fade to black ends, so the old picture is still in place but almost
    // invisible.
    wait(0.95);
    EXPECT_EQ(shown(), 'A');
    EXPECT_LT(view->backgroundAlpha, 0.02);
    wait(1.1);
    EXPECT_EQ(shown(), 'B');
    EXPECT_EQ(view->backgroundAlpha, 1);
}

TEST_F(BackgroundTest, ShowsOnlyThePictureAskedForLast)
{
    backgrounds.load("A");
    wait(3);
    network.delay("bgs/B", 0.5);
    backgrounds.load("B");
    backgrounds.load("A");
    EXPECT_FALSE(waitUntil([&] { return shown() == 'B'; }, 4));
    EXPECT_EQ(view->backgroundAlpha, 1);
}

} // namespace
} // namespace glimmora
