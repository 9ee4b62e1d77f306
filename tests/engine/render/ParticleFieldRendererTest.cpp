/*
 * Draws particle layers on the GPU and judges the result by brightness at fixed places, by the
 * number of draw calls and by differences between pictures. One layer is in the preset from the
 * start; a test changes it or its neighbours, shows the preset and takes a picture. Further tests
 * cover meshes, a lost context, captures in tiles and the small helpers for uniforms and blend
 * modes.
 */
#include "ParticleTest.h"
#include "engine/render/GLBlendmodePresets.h"
#include "engine/render/uploaders/MotionTimeUploader.h"
#include "engine/render/uploaders/VectorUploader.h"
#include "runtime/scene3d/loading/ObjModel.h"

namespace glimmora {
namespace {

class ParticleFieldRendererTest : public ParticleTest {
protected:
    /// The brightness where the disc of a particle at the origin lies, or `right` pixels from there.
    int brightness(int right = 0) { return level(picture().pixel(WIDTH / 2 + right, HEIGHT / 2 + 5), Channel::Red); }

    int drawCalls()
    {
        const int before = gpu().counters.draws;
        picture();
        return gpu().counters.draws - before;
    }

    // Added as each test is set up, before its body runs, so layers added there come after it.
    std::shared_ptr<LayerData> layer = addLayer(*preset, "one");
};

TEST_F(ParticleFieldRendererTest, DrawsNothingWithoutAnAnalysisOrWithoutParticles)
{
    serve("empty", {});
    serve("blank", field({}));
    addLayer(*preset, "empty");
    addLayer(*preset, "blank");
    show();
    // Of three layers, the one without a file's content and the one without records cost no draw
    // call.
    EXPECT_EQ(drawCalls(), 1);
    EXPECT_GT(brightness(), 200) << "although the layer leaves its alpha offset and its bars unset";

    // A player that has only just been made has no analysis to offer, and that counts like having
    // no player.
    scene.player = make<MusicPlayer>();
    EXPECT_EQ(drawCalls(), 0);
    scene.player.reset();
    EXPECT_EQ(drawCalls(), 0);
}

TEST_F(ParticleFieldRendererTest, PassesFollowTheQualityScale)
{
    layer->passes = 10;
    show();
    const auto bump = [&](bool up, int frames) {
        while (frames-- > 0)
            renderer.qualityBump(up);
        return drawCalls();
    };
    // Fifty steps up give half of the ten passes, and two hundred more give all ten but not
    // beyond. Going down stops at one pass, so lower quality does not make a layer vanish.
    EXPECT_EQ(bump(true, 50), 5);
    EXPECT_EQ(bump(true, 200), 10);
    EXPECT_EQ(bump(false, 200), 1);
    EXPECT_GE(renderer.qualityScale, 0);
    // A layer that asks for no passes gets none, whatever the quality.
    layer->passes = 0;
    EXPECT_EQ(bump(true, 50), 0);
}

TEST_F(ParticleFieldRendererTest, PlaysAFieldAtThirtyFramesASecond)
{
    Bytes file = field({CENTRE});
    // Frames lie one after another in a file, so appending an empty field gives a second frame
    // without particles.
    for (const std::uint8_t byte : field({}))
        file.push_back(byte);
    serve("one", file);
    show();
    // Milliseconds × 0.03 is the number of the frame at thirty a second: 100 ms give frame 3,
    // which is odd and therefore the empty one.
    for (int frame = 0; frame < 6; ++frame, step())
        EXPECT_EQ(brightness() > 0, toInt(frameClock().milliseconds() * 0.03) % 2 == 0) << frame;
}

TEST_F(ParticleFieldRendererTest, TheUsersFaceIsPlacedByTheCustomLayer)
{
    PresetData custom;
    addLayer(custom, "one")->transformData->offsetX = 256;
    manager.setCustomLayerData(custom.layerDatas.named("one"));
    show();
    // Without a face the custom layer's offset has no effect, and the particle stays in the
    // middle.
    EXPECT_EQ(brightness(40), 0);
    ParticleFieldBuffer::overrideBuffer = std::make_shared<ParticleFieldBuffer>(field({CENTRE}));
    show();
    EXPECT_EQ(brightness(), 0);
    // The offset of 256 comes to about 40 pixels on the screen.
    EXPECT_GT(brightness(40), 200);
}

TEST_F(ParticleFieldRendererTest, EveryFrameShowsEachFaceInItsOwnPlaceAndALayerFadesInOnceItHasParticles)
{
    // The user's face is red, and the custom layer places it to the right of where the white files are.
    PresetData custom;
    addLayer(custom, "one")->transformData->offsetX = 256;
    manager.setCustomLayerData(custom.layerDatas.named("one"));
    const auto face = std::make_shared<ParticleFieldBuffer>(field({{128, 128, 127, 127, 127, 255, 0, 0}}));
    serve("two", field({CENTRE}));
    const auto next = std::make_shared<PresetData>();
    addLayer(*next, "two");

    // Each frame as what shows at the files' place and at the face's: White, Red or nothing.
    std::vector<std::string> shown;
    const auto frames = [&](int count) {
        // Looks at a picture in each frame and not only at the end, since a face in the wrong
        // place might show for a single frame during a change.
        for (int frame = 0; frame < count; ++frame, step()) {
            const Picture picture = this->picture();
            const auto at = [&](int right) {
                const auto pixel = picture.pixel(WIDTH / 2 + right, HEIGHT / 2 + 5);
                const int red = level(pixel, Channel::Red), green = level(pixel, Channel::Green);
                // Too dark counts as nothing; white has as much green as red, while the face has
                // hardly any.
                return red < 20 ? '.' : green < red / 4 ? 'R' : 'W';
            };
            shown.push_back({at(0), at(40)});
            for (const auto& layer : manager.currentPresetBuffer()->layers())
                EXPECT_TRUE(layer->particleFieldSamples() || layer->life() == 0) << "frame " << shown.size();
        }
        return shown.back();
    };

    manager.setCurrentPresetData(preset);
    // Fourteen frames leave time for the file to come and for the fade of ten frames after it.
    EXPECT_EQ(frames(14), "W.");
    ParticleFieldBuffer::overrideBuffer = face;
    manager.setCurrentPresetData(preset);
    EXPECT_EQ(frames(4), ".R");
    manager.setCurrentPresetData(next);
    // The second preset has a white file of its own, yet the face takes its place there too.
    EXPECT_EQ(frames(14), ".R");
    ParticleFieldBuffer::overrideBuffer.reset();
    manager.setCurrentPresetData(next);
    EXPECT_EQ(frames(4), "W.");
    // Over the whole run, changes included, red never stands where the files belong, nor white
    // where the face does.
    for (std::size_t frame = 0; frame < shown.size(); ++frame)
        EXPECT_TRUE(shown[frame][0] != 'R' && shown[frame][1] != 'W') << "frame " << frame + 1 << ": " << shown[frame];
}

TEST_F(ParticleFieldRendererTest, PausingFreezesEveryLayerWhereItIsAndSuppressingPutsThemBack)
{
    const auto other = addLayer(*preset, "one");
    show();
    wait(3);
    // The effect amounts are not set yet, so this is the picture to which suppressing has to
    // return.
    const Picture atRest = picture();
    layer->effectAmtSpikeOut = layer->effectAmtWiggle = other->effectAmtSpikeOut = other->effectAmtWiggle = 1;
    // The two layers get different speeds and persistence, so freezing one clock for both would
    // not be enough to pass.
    other->timeSpeed1 = 0.002;
    other->effectPersistance = 0.9;
    const Picture moving = picture();
    EXPECT_GT(largestDifference(atRest, moving), 100);

    renderer.pauseEffects = true;
    step(20);
    EXPECT_EQ(largestDifference(moving, picture()), 0);
    // The pause is still on, so suppressing has to work on frozen effects as well.
    renderer.supressEffects = true;
    EXPECT_EQ(largestDifference(atRest, picture()), 0);
}

TEST_F(ParticleFieldRendererTest, AMeshHidesTheParticlesBehindIt)
{
    // A triangle large enough to cover the origin; its black albedo leaves the particle as the
    // only source of brightness.
    const auto wall = parseObj("v -99 -99 0\nv 0 199 0\nv 99 -99 0\nf 1 2 3\n", "").at(0).mesh;
    wall->material->albedo = glm::vec3(0);
    scene.view->scene->addChild(wall);
    show();
    // The view looks towards positive z, so at -10 the wall is in front of the particle and at 10
    // behind it.
    wall->z = -10;
    EXPECT_EQ(brightness(), 0);
    wall->z = 10;
    EXPECT_GT(brightness(), 200);
}

TEST_F(ParticleFieldRendererTest, DrawsTheSameAfterALostContext)
{
    show();
    const Picture before = picture();
    loseContext();
    // What was on the GPU is gone, so the buffers, textures and programs have to be made anew
    // before the pictures can match.
    scene.view->render();
    EXPECT_EQ(largestDifference(before, picture()), 0);
}

TEST_F(ParticleFieldRendererTest, TheTilesOfACaptureMakeUpOneLargePicture)
{
    layer->transformData->offsetX = 130;
    // One pixel of another colour makes the background uneven, and the layer stands off the
    // middle, so a tile in the wrong place would show.
    Picture ramp(2, 2, 0xFF000000);
    ramp.setPixel(0, 0, 0xFF0000FF);
    scene.view->background = make<BitmapTexture>(std::make_shared<Picture>(ramp));
    show();
    useGl();
    const auto whole = scene.view->renderToPicture(4 * WIDTH, 4 * HEIGHT);

    EventLog log(renderer, BitmapDataEvent::HIGH_RES, Event::COMPLETE);
    renderer.superScale = 2;
    // The width asked for is 30 short, yet the tiles have to cover two full stage widths to fill
    // the joined picture below.
    renderer.renderHighRes(2 * WIDTH - 30, 2 * HEIGHT);
    scene.view->render();
    EXPECT_TRUE(log.types().empty()) << "it waits for a destination";
    renderer.destinationFileName = "poster";
    scene.view->render();

    const auto parts = log.all(BitmapDataEvent::HIGH_RES);
    ASSERT_EQ(parts.size(), 4u);
    Picture joined(4 * WIDTH, 4 * HEIGHT);
    // The tiles come row by row: part 1 is top right and part 2 bottom left.
    for (int part = 0; part < 4; ++part)
        joined.copyFrom(*parts[part].bitmapData, part % 2 * 2 * WIDTH, part / 2 * 2 * HEIGHT);
    // A few levels of difference are allowed for rounding between the two ways of drawing.
    EXPECT_LE(largestDifference(*whole, joined), 3);
    EXPECT_EQ(log.types().back(), "complete");
    // Both flags have to be taken back, or later frames would be drawn as parts of a capture.
    EXPECT_FALSE(renderer.highRes || scene.lens->highRes);

    // With no background the corner of a tile must stay transparent.
    scene.view->background.reset();
    renderer.renderHighRes(WIDTH, HEIGHT);
    scene.view->render();
    EXPECT_EQ(log.last(BitmapDataEvent::HIGH_RES).bitmapData->pixel(0, 0), Picture::CLEAR);
}

TEST(Uploaders, RefuseTheWrongNumberOfValues)
{
    using testing::StrEq, testing::ThrowsMessage;
    VectorUploader vector(5);
    vector.setValues({1, 2, 3, 4});
    EXPECT_THAT(
        [&] {
            vector.setValues({7, 8, 9});
        },
        ThrowsMessage<std::exception>(StrEq("incorrect number of values, fool!")));
    // A refused call leaves the earlier values as they were.
    EXPECT_THAT(vector.vector(), testing::ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(
        [] {
            MotionTimeUploader(6, 2).setTimeOffsets({1, 2, 3, 4});
        },
        ThrowsMessage<std::exception>(StrEq("incorrect number of time offsets, fool!")));
}

TEST(GLBlendmodePresets, NumbersWrapBothWays)
{
    // Minus one stands for the last entry.
    EXPECT_EQ(GLBlendmodePresets::indexed(-1), (Blend{BlendFactor::Zero, BlendFactor::Zero}));
    EXPECT_EQ(GLBlendmodePresets::indexed(23), (Blend{BlendFactor::One, BlendFactor::OneMinusDestinationAlpha}));
    EXPECT_EQ(GLBlendmodePresets::indexedPrettyDoubles(-1)[1], GLBlendmodePresets::indexed(71));
}

} // namespace
} // namespace glimmora
