#pragma once

#include "foundation/diagnostics/TracePath.h"
#include "foundation/text/ToText.h"
#include "runtime/core/Callback.h"

#include <vector>

namespace glimmora {

/// The first value of a trace. Becoming one is what tells the trace where it was called from.
struct Traced {
    template <class T>
    Traced(const T& value, TracePath path = TracePath()) : text(toText(value)), path(std::move(path))
    {
    }

    std::string text;
    TracePath path;
};

/// Who hears every line of dtrace from now on, in place of whoever did. This is the console's hook.
void setTraceListener(Callback<const std::string&> listener);

/// dtrace, for values that are text already.
std::string traceLine(const TracePath& path, const std::vector<std::string>& values);

/// Builds a line such as "[Main:12] a,3" from any values, hands it to the console if there is one, and returns it.
template <class... Values>
std::string dtrace(const Traced& first, const Values&... rest)
{
    return traceLine(first.path, {first.text, toText(rest)...});
}

inline std::string dtrace(const TracePath& path = TracePath())
{
    return traceLine(path, {});
}

} // namespace glimmora
