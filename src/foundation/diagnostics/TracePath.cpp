/*
 * Cuts the compiler's file path down to a bare name.
 */
#include "foundation/diagnostics/TracePath.h"

namespace glimmora {

TracePath::TracePath(const char* file, const char* function, int line)
    : callerName(file), callingFunction(function), lineNum(line > 0 ? std::to_string(line) : "")
{
    // With no slash, npos + 1 wraps to 0 and nothing is cut.
    callerName.remove_prefix(callerName.find_last_of("/\\") + 1);
    callerName = callerName.substr(0, callerName.find('.'));
    if (callingFunction == callerName)
        callingFunction = {};
}

} // namespace glimmora
