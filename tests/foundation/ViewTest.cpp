/*
 * Drives small view helpers on the test application's stage: sizing boxes, view operations that
 * nobody overrode, navigation events and text fields. Each test builds its own objects and
 * compares outcomes, but the text tests also go through formats that TextFactory and
 * StyleGenerator share, so there the order of the calls matters.
 */
#include "Throws.h"
#include "foundation/events/NavigationEvent.h"
#include "foundation/typography/StyleGenerator.h"
#include "foundation/typography/TextFactory.h"
#include "foundation/view/ContentBase.h"
#include "foundation/view/DisplayUtils.h"
#include "support/AppTest.h"

namespace glimmora {
namespace {

using ViewTest = AppTest;

TEST_F(ViewTest, SizesObjectsToABox)
{
    // The hit rectangle gives an undrawn shape its size. Bounds are taken in stage coordinates, so
    // they show the scale and the offset together.
    const auto sized = [&](double width, double height, auto resize) {
        const auto shape = stage().add<Shape>();
        shape->graphics().hitRect({0, 0, width, height});
        resize(*shape);
        return shape->getBounds(stage());
    };
    // Fitting takes the smaller scale: min(100/200, 100/100) = 0.5 gives 100 × 50, and centring
    // moves it down by (100 - 50) / 2 = 25. Cropping takes the larger: max(100/100, 100/50) = 2
    // gives 200 × 100, hence x = -50.
    EXPECT_EQ(sized(200, 100, [](auto& o) { DisplayUtils::fit(o, 100, 100, true); }), (Rect{0, 25, 100, 50}));
    EXPECT_EQ(sized(100, 400, [](auto& o) { DisplayUtils::fit(o, 200, 200); }), (Rect{0, 0, 50, 200}));
    EXPECT_EQ(sized(100, 50, [](auto& o) { DisplayUtils::crop(o, 100, 100, true); }), (Rect{-50, 0, 200, 100}));

    // Sides become multiples of 16. A fraction alone does not reach the next one: 32.5 gives 32,
    // but 33 gives 48.
    const Rect adjusted = sized(32.5, 33, DisplayUtils::adjustBase16);
    EXPECT_DOUBLE_EQ(adjusted.width, 32);
    EXPECT_DOUBLE_EQ(adjusted.height, 48);
}

TEST_F(ViewTest, AnOperationThatAViewLacksSaysSo)
{
    EXPECT_THAT([] { make<ContentBase>()->animateIn(); }, throwsSaying("YOU MUST OVERRIDE ANIMATEIN"));
}

TEST_F(ViewTest, ANavigationEventKeepsItsSelectionOnTheWayUp)
{
    const auto button = stage().add<Sprite>();
    const EventLog log(stage(), NavigationEvent::SECTION_CHANGE);
    button->emit(NavigationEvent::SECTION_CHANGE, "VOSKEL");
    EXPECT_TRUE(log.empty());

    // Without this relay the button's event does not reach the stage, as the empty log has just
    // shown.
    stage().relay(*button, NavigationEvent::SECTION_CHANGE);
    button->dispatchEvent(NavigationEvent(NavigationEvent::SECTION_CHANGE, "KINDRO").clone());
    EXPECT_EQ(log.last(NavigationEvent::SECTION_CHANGE).selection(), "KINDRO");
}

TEST_F(ViewTest, OnlyTheSharedFormatRemembersColourAndSize)
{
    EXPECT_THAT([] { TextFactory::create(); }, throwsSaying("No fonts have been initialized."));
    TextFactory::create(FuturaStdMedium, {}, WHITE, 20);

    const TextFormat remembered{.font = std::string(Font::MEDIUM), .size = 20, .color = WHITE};
    EXPECT_EQ(TextFactory::create()->defaultTextFormat(), remembered);
    // A format passed in takes over the font, but neither the size nor the colour.
    EXPECT_EQ(TextFactory::create({}, BaseTextFormat())->defaultTextFormat(), TextFormat{.font = remembered.font});

    constexpr StyleClass BROKEN{"Broken", [] { return std::unique_ptr<BaseTextFormat>(); }};
    EXPECT_THAT([&] { StyleGenerator::getStyle(BROKEN); }, throwsSaying("Invalid style class Broken"));
    EXPECT_EQ(StyleGenerator::getStyle().size, 20);
}

TEST_F(ViewTest, OnlyAMultilineFormatWraps)
{
    BaseTextFormat format;
    format.fontClass = FuturaStdBook;
    format.width = 60;
    const auto field = TextFactory::create({}, format);
    field->setText("one two three four five six");
    EXPECT_EQ(field->numLines(), 1U);
    EXPECT_FALSE(field->selectable || field->mouseEnabled);

    format.multiline = true;
    // Applying a format empties the field, so the text is set again before its lines are counted.
    TextFactory::apply(*field, {}, format);
    EXPECT_EQ(field->text(), "");
    field->setText("one two three four five six");
    EXPECT_GT(field->numLines(), 1U);
    EXPECT_EQ(field->width(), 60);
}

} // namespace
} // namespace glimmora
