/*
 * Draws four particles through the renderer, works out the same picture on the processor, and
 * requires the two to agree within 5 of 255 levels. The fixture's constructor sets up the layer,
 * the camera and the player's bands. A test then calls add for each record and pass, which
 * projects a triangle, asks the test's shade for a colour and sums it into light, and
 * expectTheSamePicture compares the sums with the rendered frame. The last test stands apart and
 * checks the particle sprite's pixels.
 */
#include "ParticleTest.h"
#include "engine/assets/Images.h"
#include "engine/render/programs/ParticleBitmapDataFactory.h"

#include <glm/trigonometric.hpp>

namespace glimmora {
namespace {

using glm::dvec2, glm::dvec3, glm::dvec4;

/// Bilinear and clamped.
dvec4 sampled(const Picture& picture, dvec2 uv)
{
    // Texel centres lie at half steps, so the shift by 0.5 makes them whole numbers. For a width
    // of 32 and u = 0.5, place is 15.5, and texels 15 and 16 count half each.
    const dvec2 place = uv * dvec2(picture.width(), picture.height()) - 0.5, low = glm::floor(place),
                part = place - low;
    const auto texel = [&](int right, int down) {
        const auto argb = picture.pixel(std::clamp(toInt(low.x) + right, 0, picture.width() - 1),
                                        std::clamp(toInt(low.y) + down, 0, picture.height() - 1));
        return dvec4(argb >> 16 & 255, argb >> 8 & 255, argb & 255, argb >> 24) / 255.0;
    };
    return glm::mix(glm::mix(texel(0, 0), texel(1, 0), part.x), glm::mix(texel(0, 1), texel(1, 1), part.x), part.y);
}

/// Draws a few particles with everything switched on, and again on the processor from the formulas alone.
class ParticleProgramTest : public ParticleTest {
protected:
    static constexpr int PASSES = 3;
    static constexpr double SIZE = 60, USER_SIZE = 1.5, USER_EFFECTS = 0.8, NORMAL_SCALE = 6;
    static constexpr std::array<FieldRecord, 4> RECORDS{{
        {20, 40, 100, 137, 120, 255, 128, 0},   // above the centre, outside its bar
        {140, 101, 160, 120, 135, 0, 255, 200}, // inside its bar
        {230, 200, 127, 30, 127, 200, 200, 90}, // too steep to spike
        {60, 192, 127, 127, 127, 255, 255, 255} // in the silent band
    }};

    /// A fragment's colour, from its place in the layer and the sprite's texel.
    using Shade = std::function<dvec4(dvec3 place, dvec4 texel)>;

    ParticleProgramTest()
    {
        serve("few", field({RECORDS.begin(), RECORDS.end()}));
        layer = addLayer(*preset, "few");
        layer->passes = PASSES;
        layer->particleFieldSampleData->particleSize = SIZE;
        layer->particleFieldSampleData->normalXYScale = NORMAL_SCALE;
        layer->transformData->offsetX = 30;
        layer->effectAmtWiggle = 0.5, layer->effectAmtRetroBars = 0.5, layer->effectAmtSpikeOut = 0.7;
        layer->effectPersistance = 0.4, layer->retroBarsOffset = 50, layer->retroBarsScale = 100;
        layer->timeSpeed1 = 0.001, layer->timeSpeed2 = 0.002, layer->timeSpeed3 = 0.0001;
        layer->colorMultiplierG = 0.6, layer->colorMultiplierA = 0.9;
        layer->colorOffsetB = 0.2, layer->colorOffsetA = 0;
        renderer.qualityScale = 1, renderer.userParticleSize = USER_SIZE, renderer.userEffects = USER_EFFECTS;
        renderer.particleFieldParent = scene.view->scene->add<ObjectContainer3D>();
        renderer.particleFieldParent->y = -20;
        scene.settings.retroBarOffset = 0.1;
        camera.setPosition({300, 200, -1000});
        camera.lookAt({0, 0, 0});
        show();
        wait(1);

        // Writes into the player's own array through its const reference; the first test reads the
        // levels back from there. Band 8 gets 56 % 10 / 10 = 0.6, and band 37 gets 0.9.
        auto& bands = const_cast<MusicPlayer::Bands&>(scene.player->sampleVector());
        for (std::size_t band = 0; band < bands.size(); ++band)
            bands[band] = static_cast<double>(band * 7 % 10) / 10;
    }

    // Two units a step in x and y, one in z. The second record, at 140, 101, 160, lands at 24,
    // -54, 33.
    static dvec3 centreOf(const FieldRecord& record)
    {
        return {(record.x - 128) * 2, (record.y - 128) * 2, record.z - 127};
    }

    /// Adds one pass of one particle to the expected picture. Its triangle is parallel to the screen.
    void add(dvec3 centre, double size, const Shade& shade)
    {
        const glm::dmat4 toWorld = camera.sceneTransform();
        const dvec3 right = dvec3(toWorld[0]) * size, up = dvec3(toWorld[1]) * size;
        const auto onScreen = [&](dvec3 place) {
            // The 30 and -20 repeat the layer's offsetX and the parent's y from the constructor,
            // and must change with them.
            const dvec3 seen(glm::inverse(toWorld) * dvec4(place + dvec3(30, -20, 0), 1));
            const double focalLength = HEIGHT / 2 / std::tan(radians(ParticleStage::FIELD_OF_VIEW / 2));
            return dvec2(WIDTH / 2 + seen.x / seen.z * focalLength, HEIGHT / 2 - seen.y / seen.z * focalLength);
        };
        // The y of unit is negative, since screen rows count downwards, so dividing by it makes
        // offset.y point up again.
        const dvec2 middle = onScreen(centre), unit = onScreen(centre + right + up) - middle;
        const auto colours = manager.currentPresetBuffer()->layers()[0]->getColorTransform(5.0 / 9);
        for (int pixel = 0; pixel < WIDTH * HEIGHT; ++pixel) {
            const dvec2 offset = (dvec2(pixel % WIDTH, pixel / WIDTH) + 0.5 - middle) / unit;
            // Keeps a triangle with its base from (-1, -1) to (1, -1) and its tip at (0, 1): at
            // offset.y = 0 the half width is 0.5.
            if (offset.y < -1 || std::abs(offset.x) > (1 - offset.y) / 2)
                continue;
            // Set before shade runs, because the tests' shades read these two members.
            multiplier = {colours[0], colours[1], colours[2], colours[3]};
            addend = {colours[4], colours[5], colours[6], colours[7]};
            const dvec4 texel = sampled(*sprite, {(1 + offset.x) / 2, (1 - offset.y) / 2});
            const dvec4 colour = glm::clamp(shade(centre + right * offset.x + up * offset.y, texel), 0.0, 1.0);
            // The sum may pass 1 here; it is cut in expectTheSamePicture, once the last particle
            // is in.
            light[pixel] += dvec3(colour) * colour.a;
        }
    }

    void expectTheSamePicture()
    {
        Picture expected(WIDTH, HEIGHT);
        for (int pixel = 0; pixel < WIDTH * HEIGHT; ++pixel) {
            const glm::uvec3 levels(glm::min(light[pixel], 1.0) * 255.0 + 0.5);
            expected.setPixel(pixel % WIDTH, pixel / WIDTH,
                              Picture::OPAQUE | levels.r << 16 | levels.g << 8 | levels.b);
        }
        // Without this, two black pictures would pass the comparison below.
        EXPECT_GT(largestDifference(expected, Picture(WIDTH, HEIGHT, Picture::OPAQUE)), 80);
        EXPECT_LE(largestDifference(expected, picture()), 5);
    }

    Camera3D& camera = *scene.view->camera;
    std::shared_ptr<LayerData> layer;
    std::shared_ptr<Picture> sprite = ParticleBitmapDataFactory::getCircleBitmapData(32);
    std::vector<dvec3> light{WIDTH * HEIGHT, dvec3(0)};
    dvec4 multiplier, addend;
};

TEST_F(ParticleProgramTest, TheMainProgramFollowsItsFormulas)
{
    const double time = frameClock().milliseconds();
    const double envelope = 0.4 + 0.6 * std::pow(0.5 * std::sin(0.0005 * time) + 0.5, 2) * 1.5;
    const dvec3 sines = glm::sin(dvec3(0.001, 0.002, 0.0001) * time);
    const dvec3 scale = 1.0 + sines * dvec3(0.5, 0.5, 5), phase = sines * dvec3(50, 50, 500);

    for (const FieldRecord& record : RECORDS) {
        const dvec3 centre = centreOf(record);
        const double band = scene.player->sampleVector()[record.y % 64];
        // Lifts quiet bands: 0.6 gives (1 - 0.064) * 1.2 = 1.1232, while 0 stays 0 and leaves the
        // particle black and unmoved.
        const double level = (1 - std::pow(1 - band, 3)) * 1.2;
        const dvec2 normal = (dvec2(record.h, record.v) - 127.0) / -128.0;
        const double flatness = (1 - std::abs(normal.x)) * (1 - std::abs(normal.y));
        // A steep normal gives no ray. The third record has h = 30, so normal.x is about 0.76 and
        // flatness about 0.24, below the 0.8 needed.
        const dvec3 ray = flatness < 0.8 ? dvec3(0) : dvec3(normal * NORMAL_SCALE, flatness) * 100.0;
        const dvec3 wiggle = glm::sin(phase + centre.x + centre.y + centre.z) * 100.0 * envelope * 0.5 * USER_EFFECTS;
        const double inBar = level * 100 >= std::abs(centre.x - 50);
        // Inside the bar the sum passes 1 and is cut, so the gain equals level. Outside it, level
        // is scaled by half the envelope, at most 0.65.
        const double gain = level * std::min(inBar + envelope * (0.5 * USER_EFFECTS + 0.1), 1.0);

        // The wiggle is the same for the three passes, while the ray counts for 0, 1/3 and 2/3 of
        // its length.
        for (double pass = 0; pass < PASSES; ++pass)
            add(centre - (ray * pass / 3.0 + wiggle) * level * scale * envelope * 0.7 * USER_EFFECTS, SIZE * USER_SIZE,
                [&](dvec3, dvec4 texel) {
                    const dvec4 own = dvec4(record.r, record.g, record.b, 255) / 255.0;
                    return (texel * own * multiplier + addend) * dvec4(gain, gain, gain, 1);
                });
    }
    expectTheSamePicture();
}

TEST_F(ParticleProgramTest, RSwapsInTheDebugProgramWhichShowsThePhotographOnParticlesAtRest)
{
    const Picture before = picture();
    pressKey('R');
    for (const FieldRecord& record : RECORDS)
        for (int pass = 0; pass < PASSES; ++pass)
            add(centreOf(record), SIZE, [&](dvec3 place, dvec4 texel) {
                // Taken without a division by w. The photograph spans 700 of these units about the
                // origin, and the negative height turns y over, so y = 350 reads the top row.
                const dvec2 thrown(scene.projector->viewProjection() * dvec4(place, 1));
                const dvec4 photo = sampled(*Images::highResPhotoData().picture(), thrown / dvec2(700, -700) + 0.5);
                return dvec4(dvec3(photo), texel.a) * multiplier + addend;
            });
    expectTheSamePicture();

    pressKey('R');
    EXPECT_EQ(largestDifference(before, picture()), 0);
}

TEST(ParticleSprite, IsASharpDiscInASoftHalo)
{
    // Row 22 crosses the sprite off its middle. The disc ends between columns 23 and 25 for a core
    // of 1, and between 19 and 21 for 0.5.
    const auto row = [](double core, int x) {
        return ParticleBitmapDataFactory::getCircleBitmapData(32, core)->pixel(x, 22);
    };
    EXPECT_EQ(row(1, 23), 0xFFFFFFFF);
    EXPECT_EQ(row(1, 25) & WHITE, WHITE);
    EXPECT_THAT(level(row(1, 25), Channel::Alpha), testing::AllOf(testing::Gt(15), testing::Lt(90)));
    EXPECT_EQ(row(1, 29), Picture::CLEAR);
    EXPECT_EQ(row(0.5, 19), 0xFFFFFFFF);
    EXPECT_EQ(row(0.5, 21) & WHITE, 0x080808u);
    EXPECT_EQ(row(0, 16), 0xFF080808);
}

} // namespace
} // namespace glimmora
