/*
 * Drives one text field on a 300 by 100 stage through text and markup, measuring, wrapping,
 * drawing, selecting and typing. Few font metrics are written down: expected widths come from a
 * second field, and positions from the lit pixels of a drawn frame. Tests change the field's
 * format, width or auto size as they go, so a later expectation in a test depends on the steps
 * before it.
 */
#include "runtime/display/TextField.h"

#include "support/AppTest.h"

namespace glimmora {
namespace {

class TextFieldTest : public AppTest {
protected:
    TextFieldTest()
    {
        resize(300, 100);
        field->setAutoSize(AutoSize::Left);
        field->setDefaultTextFormat({.size = 20, .color = WHITE});
    }

    // Measured on a separate field, so that the field under test keeps its own text and format.
    double widthOf(std::string_view text, const TextFormat& format = {.size = 20})
    {
        const auto other = make<TextField>();
        other->setDefaultTextFormat(format);
        other->setText(text);
        return other->textWidth();
    }

    /// The rectangle round the screen's pixels that are nearer to full than to none in that channel.
    Rect ink(Channel channel = Channel::Red)
    {
        const Picture picture = screen();
        // Starts empty and stays so on a dark screen, which tests read as "nothing drawn". A lone
        // lit pixel at (3, 4) gives the rectangle from (3, 4) to (4, 5).
        Rect bounds;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (level(picture.pixel(x, y), channel) > 127)
                    bounds = bounds.united(Matrix{}.translated(x, y).bounds({0, 0, 1, 1}));
        return bounds;
    }

    // Initialised after the bases, whose stage it needs, and before the constructor's body, which
    // already uses it.
    const std::shared_ptr<TextField> field = stage().add<TextField>();
};

TEST_F(TextFieldTest, ReadsMarkupAndSurvivesBadText)
{
    // Unknown entities and lone signs stay as written. A surrogate such as U+D800 is no character
    // and becomes U+FFFD, as does each byte of broken UTF-8: the cut-off E2 82 gives two.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"A <FONT COLOR=\"#B4B4B4\">b</FONT><br/>c<br>d", "A b\nc\nd"},
        {"<p>one</p><p>two</p></font>", "one\ntwo"},
        {"&lt;i&gt; &amp; &#233;&#xE9; R&B; &#xD800;", "<i> & éé R&B; \uFFFD"},
        {"1 < 2 &", "1 < 2 &"},
        {"a\r\nb\rc", "a\nb\nc"},
        {"\xFF漢\xE2\x82", "\uFFFD漢\uFFFD\uFFFD"},
    };
    for (const auto& [html, plain] : cases) {
        field->setHtmlText(html);
        EXPECT_EQ(field->text(), plain);
        EXPECT_EQ(field->numLines(), 1u + std::count(plain.begin(), plain.end(), '\n'));
    }
    EXPECT_TRUE(ink().empty()) << "what the font lacks leaves a gap";
}

TEST_F(TextFieldTest, MeasuresByItsFormat)
{
    EXPECT_LT(widthOf("AV"), widthOf("AV", {.size = 20, .kerning = false}));
    // Three letters have two gaps, so a spacing of 3 adds 6 and not 9.
    EXPECT_NEAR(widthOf("HHH", {.size = 20, .letterSpacing = 3}), widthOf("HHH") + 6, 1e-9);
    EXPECT_GT(widthOf("minimum", {.size = 20, .bold = true}), widthOf("minimum"));

    field->setText("HHH");
    EXPECT_EQ(field->width(), field->textWidth() + 4);
    // The field still stands at x 0, so its width is also its right edge. The narrower text below
    // must then move x to keep that edge.
    const double line = field->textHeight(), right = field->width();
    field->setDefaultTextFormat({.size = 20, .leading = 5});
    field->setAutoSize(AutoSize::Right);
    field->setText("H\nH");
    // The leading counts once, between the two lines; the 4 is the margin of 2 on both sides.
    EXPECT_EQ(field->height(), 2 * line + 5 + 4);
    EXPECT_NEAR(field->x() + field->width(), right, 1e-9);
}

TEST_F(TextFieldTest, WrapsAtBlanksAndBreaksWordsThatAreTooLong)
{
    field->setWordWrap(true);
    field->setText("one two one two one");
    // The margins take 4 of the width. With 5 to spare "one two" fits and gives three lines; at
    // its bare text width it no longer fits, and each word gets its own line.
    for (const auto& [width, lines] : {std::pair{1000.0, 1u}, {widthOf("one two") + 5, 3u}, {widthOf("one two"), 5u}}) {
        field->setWidth(width);
        EXPECT_EQ(field->numLines(), lines);
        EXPECT_EQ(field->width(), width);
    }
    field->setText("one");
    field->setWidth(0);
    // Even without room each line takes one letter, so wrapping comes to an end.
    EXPECT_EQ(field->numLines(), 3u);
}

TEST_F(TextFieldTest, CentresCapitalsAlignsAndColours)
{
    field->setWordWrap(true);
    field->setWidth(200);
    field->setHtmlText("H<font color='#FF0000'>H</font>H<font color='#FF0000'>H</font>");
    for (const double size : {13, 23, 58}) {
        field->setDefaultTextFormat({.size = size, .color = WHITE, .align = TextAlign::Center});
        EXPECT_NEAR(ink().centre().y, field->height() / 2, 0.5);
        EXPECT_NEAR(ink().centre().x, 100, 1);
    }
    // The second and fourth letters are red and have no green, so the green ink ends with the
    // third of four letters.
    EXPECT_NEAR(ink(Channel::Green).width, 0.75 * ink().width, 5);

    field->setWordWrap(false);
    field->setAutoSize(AutoSize::None);
    field->setWidth(50);
    EXPECT_LE(ink().right(), 50);
}

TEST_F(TextFieldTest, IsSelectedByDraggingAndCopied)
{
    field->setText("share this link");
    // The 2 is the left margin; the drag runs from just before "this" to just after it.
    drag({2 + widthOf("share "), 10}, {2 + widthOf("share this"), 10});
    moveTo({0, 10});
    EXPECT_TRUE(pressKey('C', {.ctrl = true}));
    EXPECT_EQ(machine.system().clipboard, "this");

    // The field is not editable here: select all works, but Backspace and typing leave the text
    // and its selection alone.
    pressKey('A', {.ctrl = true});
    pressKey(Key::BACKSPACE);
    type("x");
    EXPECT_EQ(field->selectedText(), "share this link");
}

TEST_F(TextFieldTest, TakesTypingAndKeepsItFromTheStage)
{
    field->editable = true;
    stage().setFocus(field.get());
    EventLog changes(*field, Event::CHANGE), keys(stage(), KeyboardEvent::KEY_DOWN);

    EXPECT_FALSE(pressKey('R')) << "the platform has yet to turn the key into text";
    // The line feed is dropped, leaving "café!". Left and Backspace remove the é, Backspace at the
    // start does nothing, and É replaces the selected "c". Only three of these steps change the
    // text, hence three events.
    application().onText("café\n!");
    pressKey(Key::LEFT);
    pressKey(Key::BACKSPACE);
    pressKey(Key::HOME);
    pressKey(Key::BACKSPACE);
    pressKey(Key::RIGHT, {.shift = true});
    application().onText("É");
    EXPECT_EQ(field->text(), "Éaf!");
    EXPECT_EQ(changes.count(Event::CHANGE), 3);
    EXPECT_EQ(keys.count(KeyboardEvent::KEY_DOWN), 0);

    // The field has no use for Enter or Ctrl+S, so both reach the stage.
    pressKey(Key::ENTER);
    pressKey('S', {.ctrl = true});
    EXPECT_EQ(keys.count(KeyboardEvent::KEY_DOWN), 2);
}

TEST_F(TextFieldTest, KeepsItsBlinkingCaretInView)
{
    field->editable = true;
    field->setAutoSize(AutoSize::None);
    field->setWidth(60);
    stage().setFocus(field.get());
    // The blanks push the letters out of view, so the only ink is the caret, at the right margin:
    // 60 - 2 = 58.
    application().onText("HHHH" + std::string(40, ' '));
    EXPECT_NEAR(ink().x, 58, 1);
    wait(0.6);
    EXPECT_TRUE(ink().empty());
}

} // namespace
} // namespace glimmora
