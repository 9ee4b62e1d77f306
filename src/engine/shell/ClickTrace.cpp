#include "engine/shell/ClickTrace.h"

#include "foundation/diagnostics/Trace.h"
#include "runtime/display/Sprite.h"

#include <boost/core/demangle.hpp>

namespace glimmora {

void traceClick(const MouseEvent& click)
{
    const auto* object = dynamic_cast<const DisplayObject*>(click.target());
    for (; object && object->parent(); object = object->parent())
        dtrace(boost::core::demangle(typeid(*object).name()), object->name);
}

} // namespace glimmora
