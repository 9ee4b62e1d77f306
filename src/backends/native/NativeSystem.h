/*
 * Declares the desktop's System, with its simplest answers given inline. exit() stops nothing by
 * itself: it raises a flag that exiting() reports, so the code after the call still runs.
 */
#pragma once

#include "backends/common/Jobs.h"
#include "platform/System.h"

#include <random>

namespace glimmora {

class NativeSystem final : public System {
public:
    explicit NativeSystem(Jobs& jobs) : jobs_(jobs) {}

    bool exiting() const { return exiting_; }

    std::string operatingSystem() const override;
    std::vector<std::string> languages() const override;
    std::int64_t millisecondsSinceEpoch() const override;
    std::uint32_t entropy() override { return entropy_(); }
    void logError(std::string_view line) override;
    void copyToClipboard(const std::string& text) override;
    void openLink(const std::string& url) override;
    void keepScreenAwake(bool on) override;
    void exit() override { exiting_ = true; }
    PendingPtr workApart(std::function<void()> work, std::function<void()> done) override;

private:
    // Held by reference, so the Jobs must outlive this object.
    Jobs& jobs_;
    std::random_device entropy_;
    bool exiting_ = false;
};

} // namespace glimmora
