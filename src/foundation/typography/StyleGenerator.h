#pragma once

#include "foundation/typography/BaseTextFormat.h"

namespace glimmora {

using StyleClass = SharedClass<BaseTextFormat>;

struct StyleGenerator {
    /// The one format of that class. Without a class it is the format used last, or else a plain BaseTextFormat.
    static BaseTextFormat& getStyle(const StyleClass& styleClass = {});
};

} // namespace glimmora
