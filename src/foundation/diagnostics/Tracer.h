#pragma once

#include "foundation/diagnostics/Trace.h"

#include <typeinfo>

namespace glimmora {

/// A tracer that keeps a history and can write to a logging window of the host page. A release build traces nothing.
class Tracer {
public:
    /// Throws.
    Tracer();

    /// Traces the values, each followed by a blank.
    template <class... Values>
    static void add(const Traced& first, const Values&... rest)
    {
        trace(first.path, {first.text, toText(rest)...}, false);
    }

    /// The same, headed by the caller: "[Main.init():40] x 5 ".
    template <class... Values>
    static void debug(const Traced& first, const Values&... rest)
    {
        trace(first.path, {first.text, toText(rest)...}, true);
    }

    /// Shows the values in an alert of the host page.
    template <class... Values>
    static void alert(const Values&... values)
    {
        if (!IS_RELEASE())
            callJS("alert", joined({toText(values)...}));
    }

    /// Calls a function of the host page, if there is a page. The values reach it as data, never as script.
    template <class... Values>
    static void callJS(const std::string& name, const Values&... values)
    {
        callPage(name, {toText(values)...});
    }

    /// What the object's class traces is no longer printed.
    template <class T>
    static void block(const T& object)
    {
        blockClass(typeid(object));
    }

    /// Whether traces are kept outside a web page, as they are at first.
    static void hide();
    static void show();
    /// Prints to the logging window from now on. Outside a web page it does nothing.
    static void livePreview();

    /// The program runs in a window of its own.
    static bool IS_LOCAL();
    static bool IS_RELEASE();

    static const std::vector<std::string>& history();
    /// Those of every debug, and of every add since a class was first blocked.
    static const std::vector<TracePath>& callers();

private:
    static std::string joined(const std::vector<std::string>& values);
    static void trace(const TracePath& caller, const std::vector<std::string>& values, bool headed);
    static void print(const std::string& line);
    static void callPage(const std::string& name, const std::vector<std::string>& values);
    static void blockClass(const std::type_info& type);
};

template <class... Values>
void dtag(const Traced& first, const Values&... rest)
{
    Tracer::debug(first, rest...);
}

} // namespace glimmora
