/*
 * Lays out one track as a row and repaints it for its two states. The constructor makes the parts
 * from back to front and leaves the row unmarked and without a width. A resize to a new width then
 * places the duration, cuts the column for the texts and tiles the even rows, while setMarked
 * changes the inks and the glow. Both end in redraw, which needs the width and the mark together.
 */
#include "mobile/player/list/ListItem.h"

#include "engine/assets/Assets.h"
#include "foundation/text/Strings.h"
#include "mobile/player/list/Artwork.h"
#include "runtime/display/InputEvents.h"
#include "runtime/text/StyledText.h"

#include <fmt/format.h>

namespace glimmora {
namespace {

constexpr double TEXT_LEFT = 116, DURATION_WIDTH = 147;
constexpr int NUMBER_SIZE = 16, TITLE_SIZE = 25, USER_SIZE = 20, DURATION_SIZE = 20;
constexpr double NUMBER_MIDDLE = 28, TITLE_MIDDLE = 55, USER_MIDDLE = 83;
constexpr std::size_t MAX_CHARACTERS = 120;

/// A shade deeper than the outline, so that white still reads on it.
constexpr Rgb MARKED_BLUE = 0x3AA3B8;
constexpr GlowFilter MARKED_GLOW{.colour = PLAYER_BLUE, .alpha = 0.6, .blurX = 20, .blurY = 20};

struct Ink {
    Rgb number, user, duration, outline;
};
constexpr Ink UNMARKED{LABEL_GREY, LABEL_GREY, WHITE, ListItem::BORDER_COLOR};
constexpr Ink MARKED{0x06262D, WHITE, 0x06262D, ListItem::BORDER_COLOR_ON};

/// Anybody's text as one line of capitals, of a length that can be drawn.
std::string asLine(std::string_view text)
{
    StyledText line = fromPlainText(upperCase(text));
    // Line breaks, tabs and other codes below the space become spaces, which keeps the text on one
    // line.
    for (auto& character : line)
        character.code = std::max(character.code, U' ');
    return toPlainText(line, 0, MAX_CHARACTERS);
}

} // namespace

std::string durationText(double milliseconds)
{
    constexpr int MINUTE = 60, HOUR = 3600, LONGEST = 1000 * HOUR;
    int seconds = toInt(milliseconds / 1000);
    // Negative lengths and those of 1000 hours or more become 00:00. For 3725000 milliseconds the
    // 3725 seconds pass, leaving 2 minutes and 5 seconds after the full hour, and so "01:02:05".
    if (seconds < 0 || seconds >= LONGEST)
        seconds = 0;

    const std::string text = fmt::format("{:02}:{:02}", seconds % HOUR / MINUTE, seconds % MINUTE);
    return seconds < HOUR ? text : fmt::format("{:02}:{}", seconds / HOUR, text);
}

ListItem::ListItem(const TrackEntry& entry, int rank)
    : stream_url(entry.stream_url), rank_(rank), noise_(add<Sprite>()), background_(add<Shape>()),
      outline_(add<Shape>()), texts_(add<Sprite>()), textMask_(add<Shape>()),
      number_(texts_->addChild(makePlayerLabel(fmt::format("{:02}.", rank), NUMBER_SIZE))),
      title_(texts_->addChild(makePlayerLabel(asLine(entry.title), TITLE_SIZE))),
      user_(texts_->addChild(makePlayerLabel(asLine(entry.user.username), USER_SIZE))),
      duration_(addChild(makeLabel(durationText(entry.duration), {.size = DURATION_SIZE, .weight = Weight::Book}))),
      marquee_(*title_)
{
    add<Artwork>(entry.artwork_url)->setPosition(PLAYER_MARGIN, (HEIGHT - Artwork::BOX_SIDE) / 2);

    TextFormat format = title_->defaultTextFormat();
    format.bold = true;
    title_->setDefaultTextFormat(format);
    placeLine(*number_, TextField::GUTTER, NUMBER_MIDDLE);
    placeLine(*title_, TextField::GUTTER, TITLE_MIDDLE);
    placeLine(*user_, TextField::GUTTER, USER_MIDDLE);
    // The shift makes x = 0 inside texts_ the left edge of the column, as the marquee expects. The
    // mask belongs to the row instead, so its rectangle has to start at TEXT_LEFT.
    texts_->setX(TEXT_LEFT);
    texts_->setMask(textMask_);

    mouseChildren = false;
    buttonMode = true;
    on(MouseEvent::CLICK, this, [this] { emit(Event::SELECT); });
    // Comes last because it colours and draws parts that must all exist by now.
    switchOff();
}

void ListItem::enable()
{
    marquee_.start(textMask_->width());
}

void ListItem::resize(int width, int)
{
    if (std::exchange(width_, width) == width)
        return;

    // In a row 640 wide the duration's column begins at 493, which leaves the texts 377 from
    // TEXT_LEFT onwards.
    const double durationLeft = width_ - DURATION_WIDTH;
    placeLine(*duration_, durationLeft + (DURATION_WIDTH - duration_->textWidth()) / 2, HEIGHT / 2);
    textMask_->graphics().clear().fillRect({TEXT_LEFT, 0, durationLeft - TEXT_LEFT, HEIGHT}, BLACK);
    // Tiling comes before redraw, which looks for tiles to decide whether the background lets them
    // through.
    if (rank_ % 2 == 0)
        tileNoise();
    redraw();
    // The column has changed, so a running marquee must begin again with the new width.
    if (marquee_.isOn())
        enable();
}

void ListItem::setMarked(bool marked)
{
    isON_ = marked;
    const Ink& ink = marked ? MARKED : UNMARKED;
    number_->setTextColor(ink.number);
    user_->setTextColor(ink.user);
    duration_->setTextColor(ink.duration);
    // The glow is the background's alone, so that a scrolling title does not have it blurred again in every frame.
    background_->setFilters(marked ? std::vector<Filter>{MARKED_GLOW} : std::vector<Filter>{});
    redraw();
}

void ListItem::tileNoise()
{
    const Symbol& tile = Assets::get("_SoundcloudListItemBgNoise");
    const double step = tile.bounds().width;
    // With tiles 200 wide in a row of 500, they land at 0, 200 and 300. The old ones are removed
    // first, or every new width would pile more on top.
    noise_->removeChildren();
    // The last tile overlaps its neighbour rather than the row's end.
    for (double x = 0; x < width_; x += step)
        noise_->addChild(tile.create())->setX(std::min(x, width_ - step));
}

void ListItem::redraw()
{
    // The background lies over the noise, so an unmarked row with tiles fills it at alpha 0. Once
    // marked, the row covers its tiles with the blue.
    const bool seeThrough = !isON_ && !noise_->children().empty();
    background_->graphics().clear().fillRect({0, 0, width_, HEIGHT}, isON_ ? MARKED_BLUE : BLACK, seeThrough ? 0 : 1);

    const Rgb colour = (isON_ ? MARKED : UNMARKED).outline;
    Graphics& lines = outline_->graphics().clear();
    lines.fillRect({0, 0, width_, 1}, colour).fillRect({width_ - DURATION_WIDTH, 0, 1, HEIGHT}, colour);
    if (!isON_)
        lines.fillRect({0, 0, 1, HEIGHT}, colour).fillRect({width_ - 1, 0, 1, HEIGHT}, colour);
}

} // namespace glimmora
