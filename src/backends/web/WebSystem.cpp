/*
 * Answers questions about the system and passes requests on to it, partly through browser globals
 * and partly through a script object.
 */
#include "backends/web/WebSystem.h"

#include "runtime/core/Errors.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Url.h"

namespace glimmora {

std::string WebSystem::operatingSystem() const
{
    return script_.call<std::string>("operatingSystem");
}

std::vector<std::string> WebSystem::languages() const
{
    return emscripten::vecFromJSArray<std::string>(val::global("navigator")["languages"]);
}

std::int64_t WebSystem::millisecondsSinceEpoch() const
{
    // Milliseconds since 1970 don't fit in 32 bits, so they cross as a double.
    return toInt<std::int64_t>(val::global("Date").call<double>("now"));
}

std::uint32_t WebSystem::entropy()
{
    return toInt<std::uint32_t>(script_.call<double>("entropy"));
}

void WebSystem::logError(std::string_view line)
{
    val::global("console").call<void>("error", std::string(line));
}

void WebSystem::copyToClipboard(const std::string& text)
{
    script_.call<void>("copyToClipboard", text);
}

void WebSystem::openLink(const std::string& url)
{
    // Any other address is dropped without a report.
    if (isWebAddress(url))
        script_.call<void>("openLink", url);
}

void WebSystem::keepScreenAwake(bool on)
{
    script_.call<void>("keepScreenAwake", on);
}

PendingPtr WebSystem::workApart(std::function<void()> work, std::function<void()> done)
{
    return later_([work = std::move(work), done = std::move(done)] {
        try {
            work();
        } catch (...) {
            // The exception stops here, so that `done` runs whether or not the work succeeded. One
            // thrown by `done` itself is not caught.
            reportCurrentException();
        }
        done();
    });
}

} // namespace glimmora
