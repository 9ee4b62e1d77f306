/*
 * Answers the program's questions to the desktop mostly through SDL, with the clock and the error
 * stream taken from the standard library. The calls do not depend on one another, except that
 * openLink reports a failed start through logError. workApart hands both callbacks to the shared
 * Jobs.
 */
#include "backends/native/NativeSystem.h"

#include "backends/common/WorkApart.h"
#include "backends/native/ChildProcess.h"
#include "runtime/core/Url.h"

#include <SDL.h>

#include <chrono>
#include <iostream>

namespace glimmora {

std::string NativeSystem::operatingSystem() const
{
    return SDL_GetPlatform();
}

std::vector<std::string> NativeSystem::languages() const
{
    std::vector<std::string> tags;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // A failed query gives a null list, and a list ends with a null language, so either ends the
    // loop. "en" with "US" becomes "en-US", and "en" without a country stays "en".
    for (const SDL_Locale* locale = locales; locale && locale->language; ++locale)
        tags.push_back(locale->language + (locale->country ? std::string("-") + locale->country : ""));
    SDL_free(locales);
    return tags;
}

std::int64_t NativeSystem::millisecondsSinceEpoch() const
{
    // Dividing one duration by another gives a bare count, cut to whole milliseconds.
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

void NativeSystem::logError(std::string_view line)
{
    std::cerr << line << '\n';
}

void NativeSystem::copyToClipboard(const std::string& text)
{
    SDL_SetClipboardText(text.c_str());
}

void NativeSystem::openLink(const std::string& url)
{
    if (isWebAddress(url) && !ChildProcess::startDetached({"xdg-open", url}))
        logError("A link could not be opened: xdg-open is missing");
}

void NativeSystem::keepScreenAwake(bool on)
{
    on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

PendingPtr NativeSystem::workApart(std::function<void()> work, std::function<void()> done)
{
    return glimmora::workApart(jobs_, AnswerAt::Finish, std::move(work), std::move(done));
}

} // namespace glimmora
