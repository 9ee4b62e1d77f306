/*
 * Holds the pointer to the current platform and the functions that restore static state when a run
 * ends.
 */
#include "runtime/core/Run.h"

#include <stdexcept>
#include <vector>

namespace glimmora {
namespace {

Platform* current = nullptr;

std::vector<std::function<void()>>& resets()
{
    // Built on first use, because ResetAfterRun objects in other source files may be constructed
    // before this file's own statics.
    static std::vector<std::function<void()>> all;
    return all;
}

} // namespace

Run::Run(Platform& platform)
{
    if (current)
        throw std::logic_error("The program is running already");
    current = &platform;
}

Run::~Run()
{
    // Resets come first, so that they can still call platform().
    for (const auto& reset : resets())
        reset();
    current = nullptr;
}

bool Run::exists()
{
    return current != nullptr;
}

Platform& platform()
{
    if (!current)
        throw std::logic_error("The program is not running");
    return *current;
}

ResetAfterRun::ResetAfterRun(std::function<void()> reset)
{
    resets().push_back(std::move(reset));
}

} // namespace glimmora
