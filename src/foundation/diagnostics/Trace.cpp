/*
 * Joins the values of a trace with commas, heads them with the calling file and line, and passes
 * the line to a single shared listener.
 */
#include "foundation/diagnostics/Trace.h"

#include "foundation/text/Strings.h"
#include "runtime/core/Run.h"

namespace glimmora {

namespace {

Callback<const std::string&> console;
const ResetAfterRun resetConsole{[] { console = {}; }};

} // namespace

void setTraceListener(Callback<const std::string&> listener)
{
    console = std::move(listener);
}

std::string traceLine(const TracePath& path, const std::vector<std::string>& values)
{
    const std::string text = join(values, ",");
    // Without a line number the listener still gets the bare values, while the caller gets the
    // error text.
    if (path.lineNum.empty()) {
        console(text);
        return "internal error: check dtrace";
    }
    std::string line = '[' + std::string(path.callerName) + ':' + path.lineNum + "] " + text;
    console(line);
    return line;
}

} // namespace glimmora
