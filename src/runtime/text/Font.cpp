/*
 * Measures and draws glyphs through stb_truetype. Fonts of the same face share one Face, parsed on
 * first use and kept in a map until the run's reset clears it. The library measures in font units,
 * which emsPerUnit turns into ems.
 */
#include "runtime/text/Font.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Run.h"

#include <stb/stb_truetype.h>

#include <map>
#include <stdexcept>

namespace glimmora {

struct Font::Face {
    explicit Face(ByteView file)
    {
        // stb_truetype keeps the pointer and reads from it in later calls, so the file's bytes
        // must outlive the face.
        if (file.empty() || !stbtt_InitFont(&info, file.data(), 0))
            throw std::runtime_error("A built-in font is missing or damaged");
        emsPerUnit = stbtt_ScaleForMappingEmToPixels(&info, 1);
        int top = 0;
        // Heights count up from the baseline, so the top of an H is the height of a capital.
        stbtt_GetCodepointBox(&info, 'H', nullptr, nullptr, nullptr, &top);
        capHeight = top * emsPerUnit;
    }

    static inline std::map<BuiltIn, std::shared_ptr<const Face>> loaded;
    static inline const ResetAfterRun reset{[] { loaded.clear(); }};

    stbtt_fontinfo info{};
    double emsPerUnit;
    double capHeight;
};

// name_ is a view, so it takes one of the constants and not the caller's text, which may not last.
Font::Font(std::string_view name) : name_(name == MEDIUM ? MEDIUM : BOOK)
{
    const BuiltIn file = name == MEDIUM ? BuiltIn::MediumFont : BuiltIn::BookFont;
    // If the face cannot be made, the entry stays null and the next Font tries again.
    auto& face = Face::loaded[file];
    if (!face)
        face = std::make_shared<Face>(platform().builtIn(file));
    face_ = face;
}

int Font::glyph(char32_t character) const
{
    return stbtt_FindGlyphIndex(&face_->info, static_cast<int>(character));
}

double Font::advance(int glyph) const
{
    int advance = 0;
    stbtt_GetGlyphHMetrics(&face_->info, glyph, &advance, nullptr);
    return advance * face_->emsPerUnit;
}

double Font::kerning(int left, int right) const
{
    return stbtt_GetGlyphKernAdvance(&face_->info, left, right) * face_->emsPerUnit;
}

double Font::capHeight() const
{
    return face_->capHeight;
}

Font::Ink Font::rasterise(int glyph, Point origin, double pixelsPerEm) const
{
    const Point pixel{std::floor(origin.x), std::floor(origin.y)};
    const auto shiftX = static_cast<float>(origin.x - pixel.x), shiftY = static_cast<float>(origin.y - pixel.y);

    // Capitals are a whole number of pixels high, so that their tops are as crisp as their feet.
    const double fittedEm = std::max(std::round(pixelsPerEm * capHeight()), 1.0) / capHeight();
    // At 16 pixels an em and capitals of 0.7 em, 11.2 rounds to 11 and fittedEm is about 15.71.
    // The width keeps the 16, so it still agrees with advance.
    const auto scaleX = static_cast<float>(pixelsPerEm * face_->emsPerUnit);
    const auto scaleY = static_cast<float>(fittedEm * face_->emsPerUnit);

    int left = 0, top = 0, right = 0, bottom = 0;
    stbtt_GetGlyphBitmapBoxSubpixel(&face_->info, glyph, scaleX, scaleY, shiftX, shiftY, &left, &top, &right, &bottom);
    Ink ink{toInt(pixel.x + left), toInt(pixel.y + top), right - left, bottom - top};
    ink.coverage.resize(static_cast<std::size_t>(ink.width) * ink.height);
    // A glyph without ink, such as a space, has an empty box.
    if (!ink.coverage.empty())
        stbtt_MakeGlyphBitmapSubpixel(&face_->info, ink.coverage.data(), ink.width, ink.height, ink.width, scaleX,
                                      scaleY, shiftX, shiftY, glyph);
    return ink;
}

} // namespace glimmora
