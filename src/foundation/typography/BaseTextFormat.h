#pragma once

#include "foundation/typography/FontGenerator.h"
#include "runtime/text/TextFormat.h"

namespace glimmora {

/// A text format, together with the settings of the field that shows it.
struct BaseTextFormat : TextFormat {
    AutoSize autoSize = AutoSize::Left;
    bool multiline = false;
    int width = 0;        ///< 0 leaves the field's width alone
    bool wordWrap = true; ///< applies to multiline fields only
    bool selectable = false;
    bool mouseEnabled = false;
    FontClass fontClass;

    /// The other spelling of autoSize.
    AutoSize& autosize() { return autoSize; }
    BaseTextFormat copy() const { return *this; }
};

} // namespace glimmora
