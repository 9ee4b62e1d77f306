/*
 * Supplies sounds whose content is known. toneAt is both the source of the samples that toneFile
 * writes and the measure for what comes out of a decoder, so the two cannot drift apart.
 */
#pragma once

#include "backends/native/LocalFiles.h"
#include "runtime/core/Numbers.h"

#include <sndfile.h>

#include <cstdio>

namespace glimmora {

/// A song from Debian's asc-music: 22,050 Hz, stereo, 291 seconds.
inline Bytes foreignSong()
{
    return LocalFiles::read("/usr/share/games/asc/music/machine_wars.mp3").value();
}

inline constexpr double TONE_HERTZ = 1000, TONE_LEVEL = 0.5;

inline double toneAt(double seconds)
{
    return TONE_LEVEL * std::sin(2 * PI * TONE_HERTZ * seconds);
}

/// A file of a sine tone, of which a second channel has half as much.
inline Bytes toneFile(int format, int rate, int channels, double seconds)
{
    std::vector<double> samples;
    for (int frame = 0; frame < rate * seconds; ++frame) {
        for (int channel = 1; channel <= channels; ++channel)
            samples.push_back(toneAt(static_cast<double>(frame) / rate) / channel);
    }
    // The temporary file has no name, so it is read back through its descriptor. SF_FALSE keeps
    // sf_close from closing that descriptor, which the pointer closes on return.
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::tmpfile(), std::fclose);
    SF_INFO info{.samplerate = rate, .channels = channels, .format = format};
    SNDFILE* sound = sf_open_fd(fileno(file.get()), SFM_WRITE, &info, SF_FALSE);
    sf_write_double(sound, samples.data(), std::ssize(samples));
    // Closing completes the header and the last encoded data, so it comes before the reading.
    sf_close(sound);
    return LocalFiles::read("/proc/self/fd/" + std::to_string(fileno(file.get()))).value();
}

inline constexpr int WAV = SF_FORMAT_WAV | SF_FORMAT_PCM_16, AIFF = SF_FORMAT_AIFF | SF_FORMAT_PCM_24,
                     MP3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;

} // namespace glimmora
