#pragma once

#include "engine/render/uploaders/ByteArrayUploader.h"

namespace glimmora {

/// Writes sines of the time: each value is sin(time × multiplier + offset) × multiplier + offset.
class MotionTimeUploader final : public ByteArrayUploader {
public:
    using Values = std::initializer_list<double>;

    explicit MotionTimeUploader(int firstRegister, int numRegisters = 1);

    // All are 0 at first. Each throws, and changes nothing, unless there are numValues.
    void setTimeMultipliers(Values values) { set(&Sine::timeMultiplier, values, "time multipliers"); }
    void setTimeOffsets(Values values) { set(&Sine::timeOffset, values, "time offsets"); }
    void setValueMultipliers(Values values) { set(&Sine::valueMultiplier, values, "value multipliers"); }
    void setValueOffsets(Values values) { set(&Sine::valueOffset, values, "value offsets"); }

    /// Works the values out for the present.
    void update();
    /// Works them out for the time of the last update, so that layers with speeds of their own each stay as they were.
    void hold();

private:
    struct Sine {
        double timeMultiplier = 0, timeOffset = 0, valueMultiplier = 0, valueOffset = 0;
    };

    void set(double Sine::*field, Values values, std::string_view what);

    std::vector<Sine> sines_;
    std::optional<double> time_;
};

} // namespace glimmora
