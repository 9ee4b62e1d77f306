/*
 * Eases the player's band levels and sends them as a run of registers, after a header giving the
 * run's start and length.
 */
#include "engine/render/uploaders/AudioFFTUploader.h"

#include "audio/MusicPlayer.h"
#include "engine/particles/ByteArrayUtils.h"

namespace glimmora {
namespace {

constexpr double FULL_LEVEL = 1.2;
constexpr float ROWS_PER_LAYER_UNIT = 0.5f;

} // namespace

double AudioFFTUploader::amplify(double level)
{
    const double headroom = 1 - level;
    return (1 - headroom * headroom * headroom) * FULL_LEVEL;
}

void AudioFFTUploader::upload(GpuProxy& proxy)
{
    const auto& levels = MusicPlayer::singleton->sampleVector();
    if (levels.empty())
        return;

    const glm::vec4 header(firstRegister, levels.size(), ROWS_PER_LAYER_UNIT, 0);
    proxy.setProgramConstants(ProgramType::Vertex, settingsRegister_, {&header, 1});

    // The base class copies no more than registers_ can hold, so the run must first match the
    // number of levels.
    registers_.resize(levels.size());
    bufferBytes.clear();
    for (const double level : levels) {
        const double eased = amplify(level);
        ByteArrayUtils::writeFloats(bufferBytes, eased, eased, eased, eased);
    }
    ByteArrayUploader::upload(proxy);
}

} // namespace glimmora
