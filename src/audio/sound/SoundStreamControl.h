#pragma once

#include "audio/sound/SoundControl.h"

namespace glimmora {

/// A sound from an address. It starts by itself once it has buffered, and ends if its playhead gets stuck.
/// One that cannot be loaded, or breaks off before it has been heard, does not end: it sends FAILED.
class SoundStreamControl : public SoundControl {
public:
    explicit SoundStreamControl(const std::string& url, const SoundVars& options = {});

    const std::string url;

    void stop(double fadeOut = 0) override;

protected:
    void finish(bool teardown = true) override;
    void onTick() override;
    void watch() override;

private:
    /// So many ticks in a row at one position make a stall.
    static constexpr int checkTotal = 5;

    bool isReady_ = false;
    bool failed_ = false;
    int checkCount_ = 0;
    std::optional<int> lastPos_;
};

} // namespace glimmora
