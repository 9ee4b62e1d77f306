#pragma once

#include "backends/web/Script.h"
#include "platform/System.h"

#include <utility>

namespace glimmora {

class WebSystem final : public System {
public:
    /// Gives work a turn of its own.
    using Later = std::function<PendingPtr(std::function<void()> work)>;

    explicit WebSystem(Later later) : later_(std::move(later)) {}

    /// Whether the program has asked to end since the last call.
    bool takeExit() { return std::exchange(exiting_, false); }

    std::string operatingSystem() const override;
    std::vector<std::string> languages() const override;
    std::int64_t millisecondsSinceEpoch() const override;
    std::uint32_t entropy() override;
    void logError(std::string_view line) override;
    void copyToClipboard(const std::string& text) override;
    void openLink(const std::string& url) override;
    void keepScreenAwake(bool on) override;
    void exit() override { exiting_ = true; }
    /// The page has no thread to spare: the work is done in a turn of its own.
    PendingPtr workApart(std::function<void()> work, std::function<void()> done) override;

private:
    Later later_;
    val script_ = newScriptObject("WebSystem");
    bool exiting_ = false;
};

} // namespace glimmora
