#pragma once

#include <string>
#include <string_view>

namespace glimmora {

/// The place in the source from which a trace was called. A class is known by its file, which is named for it.
struct TracePath {
    /// Left to its defaults, it describes the code that constructs it, or that leaves out the argument which it is.
    explicit TracePath(const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
                       int line = __builtin_LINE());

    std::string_view callerName;
    std::string_view callingFunction; ///< empty in a constructor
    std::string lineNum;              ///< empty where the compiler gave none
};

} // namespace glimmora
