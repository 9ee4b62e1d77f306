#pragma once

#include "engine/render/uploaders/ByteArrayUploader.h"

namespace glimmora {

/// Writes the music player's band levels, one to a register, and a header that tells a program where they are.
class AudioFFTUploader final : public ByteArrayUploader {
public:
    AudioFFTUploader(int settingsRegister, int firstFFTRegister)
        : ByteArrayUploader(firstFFTRegister), settingsRegister_(settingsRegister)
    {
    }

    /// Lifts quiet bands, and lets a full one reach 1.2.
    static double amplify(double level);

    /// Writes nothing while the player has no levels. The header goes every time, for each program needs its own.
    void upload(GpuProxy& proxy) override;

private:
    int settingsRegister_;
};

} // namespace glimmora
