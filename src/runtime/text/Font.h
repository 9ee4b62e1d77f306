#pragma once

#include "platform/Platform.h"
#include "runtime/core/Geometry.h"

#include <memory>
#include <string>

namespace glimmora {

/// One of the program's two built-in faces. It is cheap to copy, and good for the present run. Lengths are in ems.
class Font {
public:
    static constexpr std::string_view BOOK = "Book", MEDIUM = "Medium";

    /// Any name but MEDIUM gives the book face.
    explicit Font(std::string_view name = BOOK);
    virtual ~Font() = default;

    /// What a TextFormat calls it.
    std::string fontName() const { return std::string(name_); }

    /// 0 for a character that the face lacks.
    int glyph(char32_t character) const;
    double advance(int glyph) const;
    double kerning(int left, int right) const;
    double capHeight() const;

    /// How much of each pixel a glyph covers, and where those pixels lie.
    struct Ink {
        int x = 0, y = 0, width = 0, height = 0;
        Bytes coverage;
    };
    /// `origin` is on the baseline, in pixels.
    Ink rasterise(int glyph, Point origin, double pixelsPerEm) const;

private:
    struct Face;

    std::string_view name_;
    std::shared_ptr<const Face> face_;
};

} // namespace glimmora
