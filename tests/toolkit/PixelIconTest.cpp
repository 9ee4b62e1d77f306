/*
 * Follows a pixel icon from its table of coordinates to the drawn picture. Tables are parsed into
 * start and end positions, particles fly between them, and a drawer paints each one into a bitmap
 * that the tests read back. Flights are counted in frames and pictures compared by exact colour,
 * so a pixel that is still fading does not count as lit. The tests also cover delayed switches,
 * hover colours and destruction during an event.
 */
#include "toolkit/ToolkitTest.h"
#include "toolkit/pixels/PixelDrawer.h"
#include "toolkit/pixels/PixelIcons.h"
#include "toolkit/pixels/RandomIconPixelEffect.h"

namespace glimmora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using PixelIconTest = ToolkitTest;
using PixelLayerTest = EitherBuildTest;

constexpr std::uint32_t GREY = 0xFF999999, HIGHLIGHT = 0xFFFF0000;

/// The resource of a glyph that is one lit row, the second.
Bytes rowOf(std::uint8_t length)
{
    // Each pixel takes two big-endian 32-bit numbers, x and then y. The y is 1 throughout, which
    // is the second row when counting from 0.
    Bytes bytes;
    for (std::uint8_t x = 0; x < length; ++x)
        bytes.insert(bytes.end(), {0, 0, 0, x, 0, 0, 0, 1});
    return bytes;
}

std::size_t pixelsIn(const PixelIcon& icon, std::uint32_t argb)
{
    const Picture& picture = *icon.effect().bitmapData;
    std::size_t count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixel(x, y) == argb;
    return count;
}

// The table holds one pair for each lit pixel, so this is the count that a fully assembled icon
// must show.
std::size_t glyphSize(const PixelIcon& icon)
{
    return countPairs(icon.effect().end_positions_out_icon());
}

TEST_F(PixelIconTest, RefusesBrokenTables)
{
    // 0, 0, 1, 2 reads as 256 + 2 = 258, and the second number is signed, which makes it -2.
    EXPECT_EQ(parseByteArray(Bytes{0, 0, 1, 2, 255, 255, 255, 254}), (GlyphTable{258, -2}));
    // The lengths stand for an empty table, one that breaks off inside a number, and three whole
    // numbers of which one has no partner.
    for (const std::size_t length : {0, 9, 12})
        EXPECT_THAT([&] { make<RandomIconPixelEffect>(9, 9, Bytes(length), std::nullopt, WHITE, WHITE); },
                    ThrowsMessage<std::exception>("INCORRECT NUMBER OF XY PAIRS"));
    // One start position stands against two end positions.
    EXPECT_THAT(
        [] {
            ParticleController({1, 2}, {1, 2, 3, 4}, {});
        },
        ThrowsMessage<std::exception>(HasSubstr("OF THE EMITTOR ARE NOT EQUAL")));
    // The positions match this time, but their one particle has no drawer.
    EXPECT_THAT(
        [] {
            ParticleController({1, 2}, {1, 2}, {});
        },
        ThrowsMessage<std::exception>(HasSubstr("NUMBER OF DRAWERS")));
    EXPECT_THAT(
        [] {
            make<PixelIcon>(PixelIcon::Glyph{"NoSuchGlyph", 9, 9});
        },
        ThrowsMessage<std::exception>(HasSubstr("NoSuchGlyph")));
}

TEST_F(PixelIconTest, PaintsTheNearestPixelWithoutBlending)
{
    const auto picture = std::make_shared<Picture>(4, 4);
    PixelDrawer drawer(picture);
    drawer.setColour(0x102030);
    drawer.setAlpha(0.5);
    // Halves round up, so 2.5 goes to column 3 and -0.5 to row 0. The alpha is cut rather than
    // rounded: 127.5 becomes 0x7F, and the colour is stored without being darkened by it.
    drawer.drawXY(2.5, -0.5);
    EXPECT_EQ(picture->pixel(3, 0), 0x7F102030);
}

TEST_F(PixelIconTest, CountsItsFlightsInFrames)
{
    const Bytes row = rowOf(40);
    // A single pixel arrives after 20 frames. A row of 40 needs 4 more with one effect and 8 more
    // with the other, while the way out takes 20 for each.
    const std::pair<std::shared_ptr<BasePixelEffect>, int> cases[] = {
        {make<RandomIconPixelEffect>(40, 2, row, std::nullopt, WHITE, WHITE), 24},
        {make<BasePixelEffect>(40, 2, row, std::nullopt, WHITE, WHITE), 28},
        {make<RandomIconPixelEffect>(1, 2, rowOf(1), std::nullopt, WHITE, WHITE), 20}};
    for (const auto& [effect, frames] : cases) {
        EventLog log(*effect, IN, OUT);
        effect->animateIn();
        EXPECT_EQ(framesUntil(log, IN), frames);
        EXPECT_EQ(effect->bitmapData->pixel(0, 1), 0xFFFFFFFF);
        log.clear();
        effect->animateOut();
        EXPECT_EQ(framesUntil(log, OUT), 20);
    }
}

TEST_F(PixelIconTest, OnlyAnimateOutCancelsAWaitingSwitch)
{
    const auto icon = make<DownArrowAnimation>();
    EventLog log(icon->effect(), IN);
    // The entry is still waiting when animateOut() arrives, so it is dropped and IN is never sent.
    icon->animateIn(0.5);
    icon->animateOut();
    wait(2);
    EXPECT_TRUE(log.empty());

    // The other way round nothing is dropped: the icon enters at once, and the exit still comes
    // after its second. The root particle therefore ends at 0.
    icon->animateOut(1);
    icon->animateIn();
    wait(2);
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(icon->effect().outIconController->rootParticle->renderTime(), 0);
}

TEST_F(PixelIconTest, EveryIconAssemblesWholeAndLightsUp)
{
    const std::shared_ptr<PixelIcon> icons[] = {make<TrackThumbAnimation>(),   make<DownArrowAnimation>(),
                                                make<LeftArrowAnimation>(),    make<RightArrowAnimation>(),
                                                make<RestartIconAnimation>(),  make<CameraIconAnimation>(),
                                                make<FullScreenOnAnimation>(), make<FullScreenOffAnimation>(),
                                                make<MusicNoteAnimation>(),    make<MusicPauseAnimation>()};
    for (const auto& icon : icons) {
        icon->animateIn(0.3);
        wait(0.25);
        // 0.25 seconds lie within the delay of 0.3, so nothing may be drawn yet.
        EXPECT_EQ(pixelsIn(*icon, GREY), 0);
        wait(1);
        // Equal counts also show that no two pixels land on one spot or outside the picture.
        EXPECT_EQ(pixelsIn(*icon, GREY), glyphSize(*icon));
        icon->onOver();
        wait(1);
        EXPECT_EQ(pixelsIn(*icon, HIGHLIGHT), glyphSize(*icon));
    }

    const auto cross = make<CrossAnimation>();
    cross->animateIn();
    cross->updateColour(0x00FF00);
    cross->onOver();
    wait(1);
    // The cross lights up in white, whatever colour was set just before.
    EXPECT_EQ(pixelsIn(*cross, 0xFFFFFFFF), glyphSize(*cross));
}

TEST_F(PixelIconTest, AtRestItReportsButLeavesItsPictureUntouched)
{
    const auto icon = make<CameraIconAnimation>();
    icon->animateIn();
    wait(1);
    // The revision shows whether the picture was touched, which its pixels alone would not tell if
    // they were painted again in the same colours.
    const auto revision = icon->effect().bitmapData->revision();
    EventLog log(icon->effect(), IN, OUT);
    step(5);
    EXPECT_EQ(log.count(IN), 5);
    EXPECT_EQ(icon->effect().bitmapData->revision(), revision);

    const std::weak_ptr<Picture> picture = icon->effect().bitmapData;
    // The icon is destroyed from inside its own effect's event. Later calls must do no harm and
    // send nothing: the log holds the 5 events from before and the one of this step. The weak
    // pointer shows that the picture was let go.
    icon->effect().on(IN, icon.get(), &PixelIcon::destroy);
    step();
    icon->onOut();
    icon->animateOut();
    wait(1);
    EXPECT_EQ(log.types().size(), 6);
    EXPECT_TRUE(picture.expired());
}

TEST_P(PixelLayerTest, FadesAndColourChangesInterruptEachOther)
{
    const auto icon = make<DownArrowAnimation>();
    const ParticleController& layer = *icon->effect().overIconController;
    icon->updateColour(0x00E4FF);
    wait(0.25);
    icon->onOver();
    wait(0.15);
    // The colour is checked in the middle of its change, where quadOut(0.5) gives 0.75.
    EXPECT_NEAR(layer.colour(), mix(0xFF0000, 0x00E4FF, quadOut(0.5)), 1);

    icon->updateColour(0xFFEA00);
    wait(1);
    EXPECT_EQ(layer.colour(), 0xFFEA00);
    // The second colour change cuts the hover's fade short on the desktop, where the alpha stays
    // at 0.5. In the other build it is full.
    EXPECT_NEAR(layer.alpha(), desktop() ? 0.5 : 1, 1e-6);
}

// A TEST_P test runs only through such a line, once for each build listed.
INSTANTIATE_TEST_SUITE_P(Builds, PixelLayerTest, BOTH_BUILDS);

} // namespace
} // namespace glimmora
