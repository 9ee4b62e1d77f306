/*
 * Turns the time into one sine for each register component. update drops the kept time and calls
 * hold, which reads the clock only if no time is kept, then refills bufferBytes for the inherited
 * upload to send.
 */
#include "engine/render/uploaders/MotionTimeUploader.h"

#include "engine/particles/ByteArrayUtils.h"
#include "engine/render/uploaders/EffectClock.h"

namespace glimmora {

MotionTimeUploader::MotionTimeUploader(int firstRegister, int numRegisters)
    : ByteArrayUploader(firstRegister, numRegisters), sines_(numValues())
{
}

void MotionTimeUploader::set(double Sine::*field, Values values, std::string_view what)
{
    // Checked before the first write, so that a wrong count leaves sines_ untouched and the
    // iterator cannot run past the list.
    requireAll(values.size(), what);
    auto value = values.begin();
    for (Sine& sine : sines_)
        sine.*field = *value++;
}

void MotionTimeUploader::update()
{
    time_.reset();
    hold();
}

void MotionTimeUploader::hold()
{
    if (!time_)
        time_ = effectMilliseconds();
    bufferBytes.clear();
    for (const Sine& sine : sines_) {
        const double wave = std::sin(*time_ * sine.timeMultiplier + sine.timeOffset);
        ByteArrayUtils::writeFloats(bufferBytes, wave * sine.valueMultiplier + sine.valueOffset);
    }
}

} // namespace glimmora
