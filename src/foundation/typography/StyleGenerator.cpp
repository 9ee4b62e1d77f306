/*
 * Hands out shared, changeable text formats from one pool, so that a change made through a
 * returned reference is seen by whoever next gets that format.
 */
#include "foundation/typography/StyleGenerator.h"

#include "runtime/core/Run.h"

namespace glimmora {

namespace {

constexpr StyleClass PLAIN{"BaseTextFormat", [] { return std::make_unique<BaseTextFormat>(); }};

SharedInstances<BaseTextFormat> styles;
const ResetAfterRun resetStyles{[] { styles = {}; }};

} // namespace

BaseTextFormat& StyleGenerator::getStyle(const StyleClass& styleClass)
{
    if (!styleClass && styles.usedLast())
        return *styles.usedLast();
    return styles.use(styleClass ? styleClass : PLAIN, "FontGenerator() - Invalid style class ");
}

} // namespace glimmora
