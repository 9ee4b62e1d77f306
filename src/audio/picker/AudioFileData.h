#pragma once

#include <string>

namespace glimmora {

/// One of the user's own sound files. A tag that it lacks reads as the content document's text for that.
class AudioFileData {
public:
    AudioFileData(std::string url, std::string title, std::string artist, std::string album, int duration);

    const std::string& url() const { return url_; }
    std::string title() const { return orNoMetadata(title_); }
    std::string artist() const { return orNoMetadata(artist_); }
    std::string album() const { return orNoMetadata(album_); }
    /// In milliseconds; 0 for a file that could not be loaded.
    int duration() const { return duration_; }

private:
    static std::string orNoMetadata(const std::string& tag);

    std::string url_;
    std::string title_;
    std::string artist_;
    std::string album_;
    int duration_;
};

} // namespace glimmora
