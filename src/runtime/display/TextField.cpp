/*
 * Turns styled text and a format into a box and a cached picture. Changes to the text, format or
 * size run layOut, which rebuilds the layout, drops the picture and sizes the box. Painting draws
 * a new picture only when there is none or the scale has changed.
 */
#include "runtime/display/TextField.h"

#include "runtime/display/Graphics.h"
#include "runtime/display/Painter.h"

namespace glimmora {
namespace {

/// Text that would need more pixels than this is drawn coarser.
constexpr double MAX_PICTURE_PIXELS = 4096 * 2048;

double shareOfGrowthToTheLeft(AutoSize autoSize)
{
    return autoSize == AutoSize::Center ? 0.5 : autoSize == AutoSize::Right ? 1 : 0;
}

} // namespace

TextField::TextField()
{
    layOut();
    listen();
}

void TextField::setText(std::string_view text)
{
    setContent(fromPlainText(text));
}

void TextField::setHtmlText(std::string_view html)
{
    setContent(fromMarkup(html));
}

void TextField::setContent(StyledText text)
{
    // The same text again leaves the caret, the scroll and the picture as they are.
    if (text == text_)
        return;
    text_ = std::move(text);
    editor_.moveCaret(text_.size(), false);
    scroll_ = 0;
    // followCaret measures against the layout, so this must come first.
    layOut();
    if (hasFocus())
        followCaret();
}

void TextField::setDefaultTextFormat(const TextFormat& format)
{
    if (std::exchange(format_, format) != format)
        layOut();
}

void TextField::setTextColor(Rgb colour)
{
    format_.color = colour;
    for (StyledCharacter& character : text_)
        character.colour.reset();
    layOut();
}

void TextField::setAutoSize(AutoSize autoSize)
{
    autoSize_ = autoSize;
    layOut();
}

void TextField::setWordWrap(bool wrap)
{
    wordWrap_ = wrap;
    layOut();
}

void TextField::setWidth(double width)
{
    givenSize_.x = width;
    layOut();
}

void TextField::setHeight(double height)
{
    givenSize_.y = height;
    layOut();
}

void TextField::layOut()
{
    // Wrapping needs a given width, so a wrapping field fits only its height.
    const bool fitsHeight = autoSize_ != AutoSize::None, fitsWidth = fitsHeight && !wordWrap_;
    // A given width of 100 leaves 96 for the text, with a gutter of 2 on either side.
    layout_ = {text_, format_, {fitsWidth ? std::nullopt : std::optional(givenSize_.x - 2 * GUTTER), wordWrap_}};
    picture_.reset();

    const double previousWidth = box_.width;
    box_.width = fitsWidth ? textWidth() + 2 * GUTTER : std::max(0.0, givenSize_.x);
    box_.height = fitsHeight ? textHeight() + 2 * GUTTER : std::max(0.0, givenSize_.y);
    // Growing from 50 to 80 at scale 1 moves x by 30 to the left for Right and by 15 for Center,
    // which keeps the right edge or the middle in place.
    if (const double share = shareOfGrowthToTheLeft(autoSize_); share > 0)
        setX(x() - (box_.width - previousWidth) * share * scaleX());
}

void TextField::paint(Painter& painter) const
{
    if (backgroundColor)
        painter.drawGraphics(Graphics().fillRect(box_, *backgroundColor));
    // The marks go under the text, so that the letters stay on top of them.
    if (hasFocus())
        painter.drawGraphics(selectionMarks());
    if (!text_.empty())
        paintText(painter);
}

void TextField::paintText(Painter& painter) const
{
    // Accents and tails may stand out of their line by more than the gutter, and are not cut off for that.
    const double overhang = format_.size / 4;
    const Point size{box_.width, std::min(box_.height, textHeight() + 2 * GUTTER)};
    const bool allLinesShow = size.y >= textHeight();
    const double area = std::max(size.x, 1.0) * (size.y + 2 * overhang);
    // Pixels grow with the square of the scale, hence the root. An area of 2048 × 1024 units is a
    // quarter of the limit, so its scale stops at 2.
    const double scale = std::min(painter.pixelScale(), std::sqrt(MAX_PICTURE_PIXELS / area));
    if (!(scale > 0 && size.x > 0 && size.y > 0 && overhang > 0))
        return;

    // Rounded up to whole pixels, so the margin does not shift the text by a fraction of one.
    const double margin = std::ceil(overhang * scale);
    if (!picture_ || scale != pictureScale_) {
        // The lower margin is there only when all lines show. Otherwise the picture ends with the
        // box and cuts the text off there.
        const double height = std::ceil(size.y * scale) + (allLinesShow ? 2 : 1) * margin;
        auto picture = std::make_shared<Picture>(toInt(std::ceil(size.x * scale)), toInt(height), Picture::CLEAR);
        layout_.draw(*picture, textOrigin() * scale + Point{0, margin}, scale);
        picture_ = std::move(picture);
        pictureScale_ = scale;
    }
    // Starts above the box by the margin, which undoes the shift given to the text in the picture.
    painter.drawPicture(picture_, {0, -margin / scale, picture_->width() / scale, picture_->height() / scale}, true);
}

} // namespace glimmora
