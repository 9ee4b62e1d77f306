/*
 * Hands out shared fonts from one pool, where a request that names a class also decides which font
 * a later request without a class receives.
 */
#include "foundation/typography/FontGenerator.h"

#include "runtime/core/Run.h"

namespace glimmora {

namespace {

SharedInstances<Font> fonts;
const ResetAfterRun resetFonts{[] { fonts = {}; }};

} // namespace

const Font& FontGenerator::getFont(const FontClass& fontClass)
{
    if (fontClass)
        return fonts.use(fontClass, "FontGenerator() - Invalid font class ");
    if (!fonts.usedLast())
        throw std::logic_error("FontGenerator() - No fonts have been initialized.");
    return *fonts.usedLast();
}

} // namespace glimmora
