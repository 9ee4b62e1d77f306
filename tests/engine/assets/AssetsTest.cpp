/*
 * Checks how symbols come into being and what they hold, using the site's real bundles. A bundle's
 * symbols can be looked up once it has been added, and until the application restarts; art is
 * decoded when a symbol is asked to create an object, while tables are read as plain bytes.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/Images.h"
#include "runtime/display/Bitmap.h"
#include "support/AppTest.h"

#include <boost/endian/conversion.hpp>

namespace glimmora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using AssetsTest = AppTest;

constexpr const char* INTERFACE = "assets/bundles/interface.bundle";

TEST_F(AssetsTest, OnlyTheApplicationsOwnSymbolsExistBeforeTheirBundleAndAfterTheRun)
{
    // The lookup runs anew at each call, so one lambda can show the symbol absent, present and
    // absent again.
    const auto logo = [] { Assets::get("_TarvexLogo"); };
    // These three are to be had although no bundle has been added yet.
    for (const Symbol& symbol : {Images::FaceDepth(), Images::highResPhotoData(), Assets::get("_MobileIntroBg")})
        EXPECT_GT(symbol.create()->width(), 0) << symbol.name();
    EXPECT_THAT(logo, ThrowsMessage<std::runtime_error>(HasSubstr("_TarvexLogo")));

    Assets::addBundle(siteFile(INTERFACE));
    EXPECT_NO_THROW(logo());

    restart();
    EXPECT_ANY_THROW(logo());
}

TEST_F(AssetsTest, ArtHasItsLogicalSizeAboutItsRegistrationPointAndSharesItsPixels)
{
    Assets::addBundle(siteFile(INTERFACE));
    const auto ring = Assets::get("_NavButtonCircle").create();
    const auto pixels = find<Bitmap>(*ring)->picture;

    EXPECT_EQ(ring->localBounds(), (Rect{0, 0, 19, 19}));
    // There are 38 pixels across 19 logical units, a density of 2, whereas the static map below
    // has one pixel to a unit.
    EXPECT_EQ(pixels->width(), 38);
    EXPECT_EQ(Assets::get("_MarkerLeft").create()->localBounds().centre(), Point{});
    EXPECT_EQ(Assets::get("_GenericStaticMap").density(), 1);

    // Adding the same bundle again must leave the art with the picture it already shares.
    Assets::addBundle(siteFile(INTERFACE));
    EXPECT_EQ(find<Bitmap>(*Assets::get("_NavButtonCircle").create())->picture, pixels);
}

TEST_F(AssetsTest, EveryPieceOfArtDecodesAndFillsItsBounds)
{
    for (const std::string bundle : {"interface", "player", "mobile"}) {
        // The bundles are read directly and not added, so this shows that they decode without any
        // lookup by name.
        for (const Symbol& symbol : readBundle(siteFile("assets/bundles/" + bundle + ".bundle")))
            EXPECT_NEAR(symbol.create()->height(), symbol.bounds().height, 0.01) << symbol.name();
    }
}

TEST_F(AssetsTest, WhatIsNoPictureCannotBeShown)
{
    // One symbol calls itself a picture but has other bytes, the other is a glyph table. Both can
    // be held without harm and fail only in create(), with a message that names them.
    const Symbol corrupt("_Corrupt", bundle_format::Kind::Picture, {0, 0, 1, 1}, toBytes("no picture"));
    for (const Symbol& symbol : {corrupt, Assets::get("CrossAnimation_CROSS_HAIR_OUT_DATA")})
        EXPECT_THAT([&] { symbol.create(); }, ThrowsMessage<std::runtime_error>(HasSubstr(symbol.name())));
}

TEST_F(AssetsTest, GlyphTablesAreBigEndianPairsWithinTheirIcons)
{
    const std::tuple<const char*, int, int> tables[] = {
        {"CrossAnimation_CROSS_HAIR_OUT_DATA", 23, 23},  {"TrackThumbAnimation_ARROW_DOWN_DATA", 7, 13},
        {"DownArrowAnimation_ARROW_DOWN_DATA", 9, 9},    {"LeftArrowAnimation_ARROW_DOWN_DATA", 9, 9},
        {"RightArrowAnimation_ARROW_DOWN_DATA", 9, 9},   {"RestartIconAnimation_ARROW_DOWN_DATA", 7, 7},
        {"CameraIconAnimation_ARROW_DOWN_DATA", 23, 17}, {"FullScreenOnAnimation_ICON_DATA", 23, 17},
        {"FullScreenOffAnimation_ICON_DATA", 23, 17},    {"MusicNoteAnimation_MUSIC_NOTE_DATA", 13, 15},
        {"MusicPauseAnimation_MUSIC_PAUSE_DATA", 9, 9},
    };
    for (const auto& [name, width, height] : tables) {
        SCOPED_TRACE(name);
        const ByteView table = Assets::get(name).bytes();
        // The test has to stop here if the length is no multiple of eight, since the loads below
        // would run past the end.
        ASSERT_TRUE(!table.empty() && table.size() % 8 == 0);
        for (std::size_t at = 0; at < table.size(); at += 8) {
            // Loaded as unsigned, so a negative coordinate would come out enormous and be caught
            // as well.
            EXPECT_LT(boost::endian::load_big_u32(&table[at]), width);
            EXPECT_LT(boost::endian::load_big_u32(&table[at + 4]), height);
        }
    }
}

} // namespace
} // namespace glimmora
