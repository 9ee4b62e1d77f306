/*
 * Logs each text once and remembers it in `reported`; without a Run, it prints every text to
 * stderr, repeats included.
 */
#include "runtime/core/Errors.h"

#include "platform/System.h"
#include "runtime/core/Run.h"

#include <cstdio>
#include <exception>
#include <set>
#include <string>

namespace glimmora {
namespace {

constexpr std::size_t MAX_REMEMBERED = 256;

std::set<std::string> reported;
const ResetAfterRun resetReported{[] { reported.clear(); }};

} // namespace

void reportError(std::string_view message)
{
    const std::string line(message);
    if (!Run::exists()) {
        std::fprintf(stderr, "%s\n", line.c_str());
        return;
    }
    // Keeps the set bounded. Once it has been emptied, a text logged before can appear again.
    if (reported.size() >= MAX_REMEMBERED)
        reported.clear();
    if (reported.insert(line).second)
        platform().system().logError(line);
}

void reportCurrentException()
{
    try {
        // Rethrows to learn the type, so this must be called from within a catch block.
        throw;
    } catch (const std::exception& error) {
        reportError(error.what());
    } catch (...) {
        reportError("An unknown error left a handler");
    }
}

} // namespace glimmora
