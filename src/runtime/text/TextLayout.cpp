/*
 * Breaks styled text into lines, answers where characters lie, and draws them. The constructor
 * does all the measuring: setLine places glyphs relative to their line's left edge, and indents
 * follow once the widest line is known. Hit tests, caret places and selection boxes then read
 * those stored places in stage units, and only draw turns them into pixels. Text without
 * characters still gets one empty line, but no font.
 */
#include "runtime/text/TextLayout.h"

#include "runtime/picture/Picture.h"

#include <algorithm>

namespace glimmora {
namespace {

// In ems.
constexpr double LINE_HEIGHT = 1.2;
constexpr double EMBOLDENING = 0.03;
/// No ink lies further than this from its glyph's place.
constexpr double OVERHANG = 0.5;

/// Larger letters would take more memory than any screen could show of them.
constexpr double MAX_PIXELS_PER_EM = 2048;

double shareOfSlack(TextAlign align)
{
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5 : 1;
}

/// Pixels are blended in display values, which thins light strokes on the dark stage; this gives the weight back.
std::uint32_t weighted(int coverage)
{
    // Both ends stay put and the middle rises: 0 gives 0, 128 gives 128 + 21 = 149, and 255 gives
    // 255.
    return static_cast<std::uint32_t>(coverage + coverage * (255 - coverage) / (255 * 3));
}

void stamp(Picture& picture, const Font::Ink& ink, Rgb colour)
{
    // Ink is stored row by row, so the iterator must advance for blank pixels too. Where glyphs
    // overlap, the greater alpha stays and the later colour wins.
    auto coverage = ink.coverage.begin();
    for (int y = ink.y; y < ink.y + ink.height; ++y)
        for (int x = ink.x; x < ink.x + ink.width; ++x)
            if (const std::uint32_t alpha = weighted(*coverage++))
                picture.setPixel(x, y, std::max(alpha, picture.pixel(x, y) >> 24) << 24 | (colour & WHITE));
}

} // namespace

TextLayout::TextLayout(const StyledText& text, const TextFormat& format, const Options& options)
    : format_(format), glyphs_(text.size())
{
    // Bold is the next heavier face, or, where there is none, a second impression beside the first.
    if (!text.empty())
        font_.emplace(format.bold ? Font::MEDIUM : format.font);
    // At size 20 the second impression lies 0.6 units to the right; setLine adds as much to each
    // character's width.
    if (format.bold && format.font == Font::MEDIUM)
        emboldening_ = EMBOLDENING * format.size;

    for (std::size_t begin = 0;;) {
        const Line& line = lines_.emplace_back(setLine(text, begin, options.wrap ? options.width : std::nullopt));
        width_ = std::max(width_, line.width);
        if (line.end == text.size())
            break;
        // Skips only the one newline or space that ended the line; a word cut in the middle loses
        // nothing. After a final newline this equals the text's size, which gives an empty last
        // line for the caret.
        begin = line.end + (text[line.end].code == '\n' || text[line.end].code == ' ' ? 1 : 0);
    }
    // A centred line of 60 in a width of 100 is indented by 20. One that is wider than the width
    // starts at 0.
    for (Line& line : lines_)
        line.indent = std::max(options.width.value_or(width_) - line.width, 0.0) * shareOfSlack(format.align);
}

TextLayout::Line TextLayout::setLine(const StyledText& text, std::size_t begin, std::optional<double> limit)
{
    Line line{begin, begin, 0};
    std::optional<Line> upToLastBreak;
    double pen = 0;
    for (int previous = 0; line.end < text.size() && text[line.end].code != '\n'; ++line.end) {
        const StyledCharacter& character = text[line.end];
        const int index = font_->glyph(character.code);
        // A character without a glyph has index 0, which also stops kerning on both sides of it;
        // below, it takes the room of a space.
        if (format_.kerning && previous && index)
            pen += font_->kerning(previous, index) * format_.size;
        const double right = pen + font_->advance(index ? index : font_->glyph(' ')) * format_.size + emboldening_;
        glyphs_[line.end] = {index, character.colour.value_or(format_.color), pen, right};

        // Remembers the line as it was before this space. If "ab cd" has characters 10 wide and a
        // limit of 40, "d" would reach 50, so the line goes back to "ab" with width 20, and the
        // places of "c" and "d" are set again for the next line.
        if (character.code == ' ')
            upToLastBreak = line;
        // A line takes at least one character however narrow the limit is, or the constructor's
        // loop would never move on.
        if (limit && right > *limit && line.end > begin)
            return upToLastBreak.value_or(line);
        line.width = right;
        pen = right + format_.letterSpacing;
        previous = index;
    }
    return line;
}

double TextLayout::lineHeight() const
{
    return std::round(LINE_HEIGHT * format_.size);
}

double TextLayout::top(std::size_t line) const
{
    return static_cast<double>(line) * (lineHeight() + format_.leading);
}

double TextLayout::height() const
{
    return lines_.empty() ? 0 : top(lines_.size() - 1) + lineHeight();
}

double TextLayout::gapIn(const Line& line, std::size_t index) const
{
    // An index outside the line counts as its nearer end. In boxes, both ends of a run then meet
    // on lines that it misses, and these give no rectangle.
    return line.indent + (index < line.end ? glyphs_[std::max(index, line.begin)].left : line.width);
}

std::size_t TextLayout::indexAt(Point point) const
{
    std::size_t row = 0;
    while (row + 1 < lines_.size() && point.y >= top(row + 1))
        ++row;
    const Line& line = lines_.at(row);
    std::size_t index = line.begin;
    // Passing a character's middle selects the gap after it: for one from 10 to 20, x = 16 gives
    // the next index.
    while (index < line.end && point.x > line.indent + (glyphs_[index].left + glyphs_[index].right) / 2)
        ++index;
    return index;
}

Rect TextLayout::gapAt(std::size_t index) const
{
    std::size_t row = 0;
    // Where a word was cut, the end of one line and the start of the next are the same index, and
    // the gap is shown on the later line.
    while (row + 1 < lines_.size() && index >= lines_[row + 1].begin)
        ++row;
    return {gapIn(lines_.at(row), index), top(row), 0, lineHeight()};
}

std::vector<Rect> TextLayout::boxes(std::size_t begin, std::size_t end) const
{
    std::vector<Rect> boxes;
    for (std::size_t row = 0; row < lines_.size(); ++row) {
        const double left = gapIn(lines_[row], begin), right = gapIn(lines_[row], end);
        if (left < right)
            boxes.push_back({left, top(row), right - left, lineHeight()});
    }
    return boxes;
}

void TextLayout::draw(Picture& picture, Point corner, double scale) const
{
    const double em = format_.size * scale;
    // Written as a negation so that a size that is not a number is turned away too.
    if (!font_ || !(em > 0 && em < MAX_PIXELS_PER_EM))
        return;
    const Rect inked = picture.rect().grown((1 + OVERHANG) * em, (1 + OVERHANG) * em);
    // Centres the capitals: in a line of 24 with capitals 14 high, the baseline is at 19, which
    // leaves 5 above and 5 below.
    const double toBaseline = (lineHeight() + font_->capHeight() * format_.size) / 2;

    for (std::size_t row = 0; row < lines_.size(); ++row) {
        const Line& line = lines_[row];
        // A whole pixel row for the line's letters to stand on; their horizontal places keep their
        // fractions.
        const double baseline = std::round(corner.y + (top(row) + toBaseline) * scale);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Glyph& glyph = glyphs_[i];
            const Point origin{corner.x + (line.indent + glyph.left) * scale, baseline};
            if (!glyph.index || !inked.contains(origin))
                continue;
            stamp(picture, font_->rasterise(glyph.index, origin, em), glyph.colour);
            if (emboldening_ > 0)
                stamp(picture, font_->rasterise(glyph.index, origin + Point{emboldening_ * scale, 0}, em),
                      glyph.colour);
        }
    }
}

} // namespace glimmora
