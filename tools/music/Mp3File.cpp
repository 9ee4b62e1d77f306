#include "music/Mp3File.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <memory>

namespace glimmora::tools {
namespace {

// libsndfile spreads its compression levels, 0 to 1, over these rates in kilobits a second.
constexpr double HIGHEST_BIT_RATE = 320;
constexpr double LOWEST_BIT_RATE = 32;

} // namespace

void writeMp3(const std::filesystem::path& path, const Audio& audio, const Score& score)
{
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    SF_INFO format{.samplerate = SAMPLE_RATE, .channels = 2, .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), SFM_WRITE, &format), sf_close);
    const auto require = [&](bool succeeded) {
        if (!succeeded)
            throw std::runtime_error(fmt::format("Cannot write {}: {}", path.string(), sf_strerror(file.get())));
    };
    require(file != nullptr);

    // At a constant rate a player can tell the length, and seek, before the whole song has arrived.
    int mode = SF_BITRATE_MODE_CONSTANT;
    double compression = (HIGHEST_BIT_RATE - score.bitRate) / (HIGHEST_BIT_RATE - LOWEST_BIT_RATE);
    sf_command(file.get(), SFC_SET_BITRATE_MODE, &mode, sizeof mode);
    sf_command(file.get(), SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);

    for (const auto& [tag, text] : {std::pair{SF_STR_TITLE, score.title}, std::pair{SF_STR_ARTIST, score.artist}})
        if (!text.empty())
            require(sf_set_string(file.get(), tag, text.c_str()) == SF_ERR_NO_ERROR);

    const auto frames = std::ssize(audio);
    require(sf_writef_float(file.get(), &audio.front().x, frames) == frames);
}

} // namespace glimmora::tools
