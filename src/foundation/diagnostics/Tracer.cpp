/*
 * Records traces in one shared state and, once page output is on, writes them to a logging window
 * through calls to the host page. A trace must first pass the test in trace(), is then recorded,
 * and only after that is checked against the blocked classes. Blocking therefore silences the
 * window but not the history.
 */
#include "foundation/diagnostics/Tracer.h"

#include "foundation/diagnostics/ClassName.h"
#include "foundation/text/Strings.h"
#include "platform/HostPage.h"
#include "runtime/core/Run.h"

#include <set>
#include <stdexcept>

namespace glimmora {

namespace {

struct State {
    std::vector<std::string> history;
    std::vector<TracePath> callers;
    std::set<std::string, std::less<>> blockedClasses;
    bool localOutput = true;
    bool pageOutput = false;
    bool windowOpen = false;
};

State state;
const ResetAfterRun resetTracer{[] { state = {}; }};

std::string heading(const TracePath& caller)
{
    std::string text = '[' + std::string(caller.callerName);
    if (!caller.callingFunction.empty())
        text += '.' + std::string(caller.callingFunction) + "()";
    return text + ':' + caller.lineNum + "] ";
}

} // namespace

Tracer::Tracer()
{
    throw std::logic_error("Static Class, Do Not Instantiate.");
}

void Tracer::hide()
{
    state.localOutput = false;
}

void Tracer::show()
{
    state.localOutput = true;
}

void Tracer::livePreview()
{
    state.pageOutput = !IS_LOCAL();
}

bool Tracer::IS_LOCAL()
{
    return platform().hostPage() == nullptr;
}

bool Tracer::IS_RELEASE()
{
#ifdef NDEBUG
    return true;
#else
    return false;
#endif
}

const std::vector<std::string>& Tracer::history()
{
    return state.history;
}

const std::vector<TracePath>& Tracer::callers()
{
    return state.callers;
}

std::string Tracer::joined(const std::vector<std::string>& values)
{
    return values.empty() ? "" : join(values, " ") + ' ';
}

void Tracer::trace(const TracePath& caller, const std::vector<std::string>& values, bool headed)
{
    // Local output counts only outside a page, so hide() and show() make no difference inside one.
    // There, nothing is even recorded until livePreview() is called.
    if (IS_RELEASE() || !(state.pageOutput || (state.localOutput && IS_LOCAL())))
        return;

    const std::string text = joined(values);
    state.history.push_back(text);
    // A plain add before the first block leaves no caller, so callers() can be shorter than
    // history() and their indexes need not correspond.
    if (headed || !state.blockedClasses.empty())
        state.callers.push_back(caller);
    // The caller is known by its file's name and the blocked class by its type's name, so a block
    // works only where the two are equal.
    if (state.pageOutput && !state.blockedClasses.contains(caller.callerName))
        print(headed ? heading(caller) + text : text);
}

void Tracer::print(const std::string& line)
{
    // The exchange sets the flag as it reads it, so the window is opened once, before its first
    // line.
    if (!std::exchange(state.windowOpen, true))
        callJS("loggingWindow=window.open", "", "logger", "width=400,height=500,scrollbars,resizable");
    callJS("loggingWindow.document.write",
           R"(<span style="font-family: Arial; font-size: 10pt;">)" + escapeMarkup(line) + "</span><br />");
}

void Tracer::callPage(const std::string& name, const std::vector<std::string>& values)
{
    if (HostPage* page = platform().hostPage())
        page->call(name, {values.begin(), values.end()});
}

void Tracer::blockClass(const std::type_info& type)
{
    state.blockedClasses.emplace(className(type));
}

} // namespace glimmora
