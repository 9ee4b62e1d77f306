#pragma once

#include "platform/Sound.h"
#include "runtime/core/Timer.h"

namespace glimmora {

/// Loads one sound file for its length and its tags, and sends Event::COMPLETE once the load is over or has failed.
class ID3Finder : public EventDispatcher {
public:
    explicit ID3Finder(std::string url);

    const std::string& url() const { return url_; }
    /// In milliseconds. Like the tags, it is known when the probe has ended.
    int duration() const { return duration_; }
    const std::string& title() const { return tags_.title; }
    const std::string& artist() const { return tags_.artist; }
    const std::string& album() const { return tags_.album; }

private:
    void check();

    std::string url_;
    int duration_ = 0;
    SoundTags tags_;
    std::unique_ptr<Sound> sound_;
    Timer timer_;
};

} // namespace glimmora
