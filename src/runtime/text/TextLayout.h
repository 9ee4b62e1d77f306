#pragma once

#include "runtime/text/Font.h"
#include "runtime/text/StyledText.h"
#include "runtime/text/TextFormat.h"

namespace glimmora {

class Picture;

/// Text broken into lines, with a place for every character. Capitals sit in the middle of their line's height.
class TextLayout {
public:
    struct Options {
        std::optional<double> width; ///< what lines are aligned in; the longest line without one
        bool wrap = false;
    };

    TextLayout() = default;
    TextLayout(const StyledText& text, const TextFormat& format, const Options& options);

    double width() const { return width_; }
    /// That of one line for no text at all.
    double height() const;
    std::size_t lineCount() const { return lines_.size(); }

    /// The gap between characters that is nearest to a point, as the index of the character after it.
    std::size_t indexAt(Point point) const;
    /// That gap, as a rectangle without width.
    Rect gapAt(std::size_t index) const;
    /// One rectangle for each line that the run of characters touches.
    std::vector<Rect> boxes(std::size_t begin, std::size_t end) const;

    /// Draws into a clear picture, `scale` pixels to a unit, with the text's corner at the pixel `corner`.
    void draw(Picture& picture, Point corner, double scale) const;

private:
    struct Glyph {
        int index; ///< in the font; 0 leaves no ink
        Rgb colour;
        double left;
        double right;
    };
    struct Line {
        std::size_t begin;
        std::size_t end; ///< without the break or the blank that ended it
        double width;
        double indent = 0;
    };

    Line setLine(const StyledText& text, std::size_t begin, std::optional<double> limit);
    double lineHeight() const;
    double top(std::size_t line) const;
    double gapIn(const Line& line, std::size_t index) const;

    TextFormat format_;
    std::optional<Font> font_;
    double emboldening_ = 0;
    std::vector<Glyph> glyphs_; ///< one for each character
    std::vector<Line> lines_;
    double width_ = 0;
};

} // namespace glimmora
