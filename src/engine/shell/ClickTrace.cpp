/*
 * Walks from the clicked object up through its parents, and stops before tracing the one that has
 * no parent.
 */
#include "engine/shell/ClickTrace.h"

#include "foundation/diagnostics/ClassName.h"
#include "foundation/diagnostics/Trace.h"
#include "runtime/display/Sprite.h"

namespace glimmora {

void traceClick(const MouseEvent& click)
{
    const auto* object = dynamic_cast<const DisplayObject*>(click.target());
    for (; object && object->parent(); object = object->parent())
        dtrace(className(typeid(*object)), object->name);
}

} // namespace glimmora
