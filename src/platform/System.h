#pragma once

#include "platform/Pending.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace glimmora {

/// The machine round the program.
class System {
public:
    virtual ~System() = default;

    /// Such as "Linux", "Macintosh", "Windows", "Android" or "iPhone".
    virtual std::string operatingSystem() const = 0;
    /// The user's interface languages, best first, such as "en-GB".
    virtual std::vector<std::string> languages() const = 0;
    virtual std::int64_t millisecondsSinceEpoch() const = 0;
    /// Unpredictable bits, fit for seeds and secrets.
    virtual std::uint32_t entropy() = 0;

    /// A line for the developer about something that went wrong: standard error, or the browser's console.
    virtual void logError(std::string_view line) = 0;

    virtual void copyToClipboard(const std::string& text) = 0;
    /// Opens an http(s) address in a new browser window, and ignores any other.
    virtual void openLink(const std::string& url) = 0;
    virtual void keepScreenAwake(bool on) = 0;
    /// Ends the application once the present event has been handled. A page starts it afresh when it is next shown.
    virtual void exit() = 0;

    /// Does `work`, and then `done` between frames. Where the machine has a thread to spare, the work is done there
    /// meanwhile, so that it costs no frame: it must then share nothing with the program but what it was given, and own
    /// that, since it goes on to its end even once its handle has been dropped.
    [[nodiscard]] virtual PendingPtr workApart(std::function<void()> work, std::function<void()> done) = 0;
};

} // namespace glimmora
