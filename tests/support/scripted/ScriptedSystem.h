#pragma once

#include "backends/common/WorkApart.h"
#include "platform/System.h"
#include "runtime/core/Numbers.h"

namespace glimmora {

/// A machine whose every run is the same, and which notes what it is asked to do.
class ScriptedSystem final : public System {
public:
    explicit ScriptedSystem(Jobs& jobs) : jobs_(jobs) {}

    std::string name = "Linux";
    std::vector<std::string> preferredLanguages{"en-GB"};
    std::int64_t epochAtStart = 1'700'000'000'000;
    double elapsedMilliseconds = 0;
    std::uint32_t seed = 1;

    std::vector<std::string> errors;
    std::string clipboard;
    std::vector<std::string> openedLinks;
    bool awake = false;
    bool exited = false;

    std::string operatingSystem() const override { return name; }
    std::vector<std::string> languages() const override { return preferredLanguages; }
    std::int64_t millisecondsSinceEpoch() const override
    {
        return epochAtStart + toInt<std::int64_t>(elapsedMilliseconds);
    }
    std::uint32_t entropy() override { return seed++ * 2654435761U; }

    void logError(std::string_view line) override { errors.emplace_back(line); }
    void copyToClipboard(const std::string& text) override { clipboard = text; }
    /// Notes every address, even one that a real system would ignore.
    void openLink(const std::string& url) override { openedLinks.push_back(url); }
    void keepScreenAwake(bool on) override { awake = on; }
    void exit() override { exited = true; }
    /// Works apart as the window does, but answers at the next turn whatever the machine's load.
    PendingPtr workApart(std::function<void()> work, std::function<void()> done) override
    {
        return glimmora::workApart(jobs_, AnswerAt::NextTurn, std::move(work), std::move(done));
    }

private:
    Jobs& jobs_;
};

} // namespace glimmora
