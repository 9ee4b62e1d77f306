/*
 * Draws small stages through the compositor, then either probes single pixels of the result or
 * counts what a frame cost the GPU. The fixture's stage is 200 by 100, so probe coordinates are
 * stage units unless a test sets another density. Cost tests draw one frame to settle the stage,
 * change something, and read the counters of the next frame. View is content that draws itself on
 * the GPU: a raised revision asks for a fresh drawing, and its two counters tell whether that went
 * straight to the surface or through a target.
 */
#include "runtime/display/Bitmap.h"
#include "runtime/display/GpuDrawing.h"
#include "runtime/display/Painter.h"
#include "runtime/display/TextField.h"
#include "runtime/gpu/RenderTarget.h"
#include "scene/TestScene.h"
#include "support/AppTest.h"
#include "support/Colours.h"

namespace glimmora {
namespace {

class CompositorTest : public AppTest {
protected:
    CompositorTest() { resize(200, 100); }

    std::shared_ptr<Sprite> addBox(const Rect& rect, Rgb colour = WHITE)
    {
        auto box = stage().add<Sprite>();
        box->graphics().fillRect(rect, colour);
        return box;
    }

    /// What the next frame costs.
    GpuCounters nextFrame()
    {
        // The count of live objects is a running total and must be carried over; the other
        // counters fall back to their defaults, so they hold the cost of this one frame.
        gpu().counters = {.liveObjects = gpu().counters.liveObjects};
        screen();
        return gpu().counters;
    }
};

/// Covers the whole stage with a colour that it draws on the GPU itself, as the 3D view does with its scene.
struct View : DisplayObject {
    struct Fill final : GpuDrawing {
        Rgb colour = BLACK;
        std::uint64_t shown = 0;
        int drawnOnSurface = 0;
        int drawnInTarget = 0;
        RenderTarget target;

        std::uint64_t revision() const override { return shown; }
        int pixelWidth() const override { return 200; }
        int pixelHeight() const override { return 100; }
        void drawOnSurface() override
        {
            ++drawnOnSurface;
            gpu().clear(colour, 0);
        }
        // Sizes the target before drawing to it, and hands it back so that the compositor can
        // blend the drawing like a picture.
        const RenderTarget& inTarget() override
        {
            ++drawnInTarget;
            target.resize(pixelWidth(), pixelHeight());
            gpu().drawTo(target);
            gpu().clear(colour, 0);
            return target;
        }
    };

    // Colour and revision change together: with the revision left alone, a new colour would look
    // like the drawing already shown.
    void show(Rgb colour)
    {
        fill.colour = colour;
        ++fill.shown;
    }

    Rect localBounds() const override { return {0, 0, stage()->stageWidth(), stage()->stageHeight()}; }
    void paint(Painter& painter) const override { painter.drawGpu(fill, localBounds()); }

    // Mutable because paint() is const, while the drawing it hands over counts its calls and fills
    // its target.
    mutable Fill fill;
};

TEST_F(CompositorTest, BoxesAreCrispAndCurvesSmooth)
{
    addBox({10.3, 10.3, 20, 20})
        ->graphics()
        .fillCircle({70, 50}, 20.5, WHITE)
        .fillPolygon({{100, 0}, {140, 40}, {100, 40}}, WHITE)
        .strokeLine({{150, 50}, {190, 50}}, 1, WHITE);
    // The box spans 10.3 to 30.3 but fills exactly pixels 10 to 29, so its edges land on whole
    // pixels. The circle ends at 70 + 20.5 = 90.5, which half covers pixel 90 and gives about half
    // of white. The triangle's slope cuts pixel (120, 20) from corner to corner, again half. The
    // line of width 1 fills row 50 alone instead of greying two rows.
    expectColours(screen(), {{9, 15, BLACK},
                             {10, 10, WHITE},
                             {29, 29, WHITE},
                             {30, 15, BLACK},
                             {70, 50, WHITE},
                             {90, 50, 0x7E7E7E},
                             {52, 32, BLACK},
                             {105, 30, WHITE},
                             {120, 20, 0x808080},
                             {130, 10, BLACK},
                             {170, 49, BLACK},
                             {170, 50, WHITE},
                             {170, 51, BLACK}});
}

TEST_F(CompositorTest, ColourFollowsTheFiltersAndAlphaComesLast)
{
    const auto plain = addBox({0, 0, 20, 20}, RED), filtered = addBox({40, 0, 20, 20}, RED);
    // Four rows of five make red, green, blue and alpha; the 1 in the second row moves red into
    // green, and the last row keeps alpha.
    filtered->setFilters({ColorMatrixFilter{{{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}}}});
    for (const auto& box : {plain, filtered}) {
        box->setColorTransform({{1, 0.5, 1, 1}, {0, 0, 200, 0}});
        box->setAlpha(0.5);
    }
    // The plain box goes from (255, 0, 0) to (255, 0, 200), then half alpha over black gives
    // 0x800064. In the filtered box red has already become green when the transform halves it, so
    // 255 ends at 0x40. With the transform first, its blue of 200 would be lost in the matrix.
    expectColours(screen(), {{10, 10, 0x800064}, {50, 10, 0x004064}, {61, 10, BLACK}});
}

TEST_F(CompositorTest, PicturesShrinkWithoutAliasingAndGrowWithoutFringes)
{
    auto stripes = std::make_shared<Picture>(256, 256, Picture::OPAQUE);
    // The width is divisible by four, so white falls in columns 0, 4, 8 and so on of every row, a
    // quarter of the picture.
    for (int i = 0; i < 256 * 256; i += 4)
        stripes->setPixel(i % 256, i / 256, Picture::OPAQUE | WHITE);
    stage().add<Bitmap>(stripes, 8);

    auto pair = std::make_shared<Picture>(2, 1, BLUE); // a blue that is clear, and so must never show
    pair->setPixel(0, 0, Picture::OPAQUE | RED);
    stage().add<Bitmap>(pair, 0.1)->setX(50);
    const auto crisp = stage().add<Bitmap>(pair, 0.1);
    crisp->smoothing = false;
    crisp->setX(100.4);

    // A quarter of white is 0x40. The smooth pair shows each pixel 10 units wide, so the centre of
    // screen pixel 60 lies 1.05 pixels into it, which weighs red by 0.45: 0.45 * 255 is 0x73, with
    // no trace of the clear blue. The crisp one keeps full red up to its edge.
    expectColours(screen(), {{16, 16, 0x404040}, {60, 5, 0x730000}, {100, 5, RED}, {109, 5, RED}, {110, 5, BLACK}});
}

TEST_F(CompositorTest, APictureBeyondTheGpusLimitShowsWhole)
{
    useGl();
    // Read after useGl(), so that the strip is too wide for the context that draws it. Its last
    // quarter is blue, which a cropped strip would lose.
    const int width = gpu().maxTextureSize() + 200;
    auto strip = std::make_shared<Picture>(width, 1, Picture::OPAQUE | RED);
    strip->copyFrom(Picture(width / 4, 1, Picture::OPAQUE | BLUE), width - width / 4, 0);
    const auto bitmap = stage().add<Bitmap>(strip);
    bitmap->setWidth(200);
    bitmap->setHeight(10);
    expectColours(screen(), {{5, 5, RED}, {195, 5, BLUE}});
}

TEST_F(CompositorTest, MasksCutByOutlineOrByAPicturesAlphaAndAreNotDrawn)
{
    const auto content = addBox({0, 0, 200, 100}, RED), window = stage().add<Sprite>();
    // The mask has no outline yet, and an empty mask hides everything.
    content->setMask(window);
    expectColours(screen(), {{30, 30, BLACK}});

    window->graphics().hitRect({20, 20, 40, 40});
    expectColours(screen(), {{19, 30, BLACK}, {20, 20, RED}, {59, 59, RED}, {60, 30, BLACK}});

    // The mask lies above the content, so blue at (40, 40) would betray that it was drawn. The
    // bitmap's alpha of 0x80 lets half of the red through.
    window->graphics().clear().fillCircle({40, 40}, 20, BLUE);
    window->add<Bitmap>(std::make_shared<Picture>(20, 20, 0x80000000))->setX(100);
    expectColours(screen(), {{21, 21, BLACK}, {40, 40, RED}, {110, 10, 0x800000}, {110, 30, BLACK}});
}

TEST_F(CompositorTest, FiltersSpreadBeyondTheirObjectByTheSameUnitsAtAnyDensity)
{
    // The box ends at -2 and a blur of 20 reaches 10 units to each side. Around 2.5 it gathers 5.5
    // of 20 units of white, about 0x46; at 9 nothing is left.
    addBox({-40, 0, 38, 100})->setFilters({BlurFilter{20, 0}}); // wholly off the stage
    addBox({40, 20, 30, 60})->setFilters({GlowFilter{RED, 1, 10, 10, 1, 1}});
    const auto map = std::make_shared<Picture>(4, 4, 0xFF8000C0);
    // Blue 0xC0 fetches from (192 - 128) / 256 * 40 = 10 units to the right, and green 0 from 10
    // units above. The box therefore appears 10 to the left and 10 lower, from (110, 30) to (130,
    // 50).
    addBox({120, 20, 20, 20})->setFilters({DisplacementMapFilter{map, {}, Channel::Blue, Channel::Green, 40, 20}});

    for (const int density : {1, 2}) {
        resize(200, 100, density);
        // Probes scale with the density, but the centre of pixel 2 is at 2.5 units at density 1
        // and at 2.25 for pixel 4 at density 2, hence the tolerance of 8.
        const auto at = [&](int x, int y, Rgb colour) { return Probe{x * density, y * density, colour}; };
        expectColours(screen(),
                      {at(2, 50, 0x484848), at(9, 50, BLACK), at(55, 50, WHITE), at(71, 50, 0x5C0000),
                       at(78, 50, BLACK), at(111, 31, WHITE), at(128, 48, WHITE), at(135, 25, BLACK)},
                      8);
    }
}

TEST_F(CompositorTest, AnUnchangedStageCostsNothingAndAChangeOnlyItself)
{
    resize(TestScene::WIDTH, TestScene::HEIGHT);
    const auto scene = stage().add<TestScene>();
    const auto picture = std::make_shared<Picture>(4, 4);
    stage().add<Bitmap>(picture);
    EXPECT_GT(nextFrame().filterPasses, 0);

    GpuCounters cost = nextFrame();
    EXPECT_EQ(cost.draws + cost.textureUploads, 0);

    // Moving and fading the scene needs new draws, yet its textures stay valid.
    scene->setX(1);
    scene->setAlpha(0.5);
    cost = nextFrame();
    EXPECT_GT(cost.draws, 0);
    EXPECT_EQ(cost.textureUploads, 0);

    picture->fill(Picture::OPAQUE | RED);
    cost = nextFrame();
    EXPECT_EQ(cost.textureUploads, 1);
    EXPECT_EQ(cost.filterPasses, 0);

    // Nothing on the stage has changed here, so the frame must be drawn for the sake of the
    // surface alone.
    application().onResize();
    EXPECT_GT(nextFrame().draws, 0) << "the surface has lost its picture";
}

TEST_F(CompositorTest, AFilterCostsByItsObjectsSizeAndOnlyWhenThatChanges)
{
    const auto box = addBox({40, 40, 20, 20});
    // Each of these leaves its object as it is: a blur of at most one unit, a glow of strength 0,
    // an identity matrix and a displacement without a map.
    box->setFilters({BlurFilter{0, 1}, GlowFilter{RED, 0, 15, 15}, ColorMatrixFilter{}, DisplacementMapFilter{}});
    EXPECT_EQ(nextFrame().filterPasses, 0);

    box->setFilters({GlowFilter{RED, 1, 15, 15}});
    const auto pixels = nextFrame().filterPixels;
    EXPECT_GT(pixels, 0);

    box->setPosition(7, 3);
    box->setAlpha(0.5);
    EXPECT_EQ(nextFrame().filterPasses, 0);

    // The stage grows 46 times in area while the box keeps its size. The new colour forces the
    // filter to run again, since an idle frame would count no pixels at all.
    resize(1280, 720);
    box->graphics().clear().fillRect({40, 40, 20, 20}, BLUE);
    EXPECT_EQ(nextFrame().filterPixels, pixels);
}

TEST_F(CompositorTest, WhatCannotBeSeenIsNotDrawn)
{
    addBox({0, 0, 50, 50})->setFilters({BlurFilter{8, 8}});
    const auto view = stage().add<View>();
    addBox({0, 0, 50, 50})->setAlpha(0);
    addBox({500, 0, 50, 50});
    stage().graphics().hitRect({0, 0, 200, 100});

    useGl();
    // A drawing shows nothing before its first frame.
    expectColours(screen(), {{25, 25, WHITE}});
    // The view hides the blurred box, and what lies above it is transparent, off the stage or
    // without colour, so no draws remain. The probe's extra frame must not raise drawnOnSurface,
    // as the revision is unchanged.
    for (const Rgb colour : {RED, BLUE}) {
        view->show(colour);
        EXPECT_EQ(nextFrame().draws, 0);
        EXPECT_EQ(view->fill.drawnOnSurface, colour == RED ? 1 : 2) << "straight onto the surface";
        expectColours(screen(), {{10, 10, colour}});
    }
    EXPECT_EQ(view->fill.drawnInTarget, 0);
    // A translucent view has to mix with what lies below, so it goes through its target: half blue
    // over the white box is 0x8080FF, over black 0x000080.
    view->setAlpha(0.5);
    expectColours(screen(), {{25, 25, 0x8080FF}, {100, 50, 0x000080}});
    EXPECT_EQ(view->fill.drawnInTarget, 1);
}

TEST_F(CompositorTest, TexturesAndLayersAreFreedWithWhatTheyShowed)
{
    const auto showAndDrop = [&] {
        stage().add<TestScene>();
        screen();
        const int used = gpu().counters.liveObjects;
        stage().removeChildren();
        wait(3);
        return used;
    };
    resize(TestScene::WIDTH, TestScene::HEIGHT);
    // The second value is read after the scene has been dropped, so it counts what outlives it. A
    // second round must reach the same peak and the same remainder, or something leaks.
    const int used = showAndDrop(), programs = gpu().counters.liveObjects;
    EXPECT_LT(programs, 10);
    EXPECT_EQ(showAndDrop(), used);
    EXPECT_EQ(gpu().counters.liveObjects, programs);
}

TEST_F(CompositorTest, NonsenseNumbersHarmNothingElse)
{
    const auto picture = std::make_shared<Picture>(2, 2);
    for (const double bad : {std::nan(""), HUGE_VAL, -1e300, 1e9, 1e-300, 0.0}) {
        SCOPED_TRACE(bad);
        stage().removeChildren();
        // Each variant puts the bad number in one more place besides the shapes: text size, scale,
        // position or filters.
        for (int variant = 0; variant < 4; ++variant) {
            const auto sprite = addBox({bad, 0, 10, bad});
            sprite->graphics().fillCircle({5, 5}, bad, RED).fillPolygon({{0, 0}, {bad, 9}, {9, bad}}, RED);
            sprite->graphics().strokeLine({{0, 0}, {bad, 1}}, bad, RED);
            sprite->add<Bitmap>(picture);
            const auto field = sprite->add<TextField>();
            field->setDefaultTextFormat({.size = variant == 0 ? bad : 12});
            field->setText("Ag");
            sprite->setScale(variant == 1 ? bad : 1);
            sprite->setX(variant == 2 ? bad : 0);
            if (variant == 3)
                sprite->setFilters({BlurFilter{bad, 3}, DisplacementMapFilter{picture, {bad, 0}, {}, {}, bad, 1}});
        }
        // Added last and thus on top, so it goes missing only if the bad numbers spoil the drawing
        // of other objects.
        addBox({190, 90, 10, 10}, BLUE);
        expectColours(screen(), {{195, 95, BLUE}});
    }
}

} // namespace
} // namespace glimmora
