#pragma once

#include "engine/tuning/bound/IWeakPropertyReference.h"
#include "runtime/controls/Slider.h"
#include "runtime/core/Property.h"

#include <optional>

namespace glimmora {

/// A slider of a thousand steps that writes to a field of each of its targets, and reads from the first.
class VisHSlider : public Slider, public IWeakPropertyReference {
public:
    /// Without a label, the path is the label.
    explicit VisHSlider(Reflected& target, std::string path = "x", double minimum = 0, double maximum = 1,
                        double start = 0.5, std::optional<std::string> label = {});

    void addTarget(Reflected& target) { targets_.push_back(&target); }

    void updateFromTargets() override;
    std::string targetPropertyName() const override { return path_; }
    bool showLabel() const override { return true; }
    std::string labelText() const override { return labelText_; }

protected:
    /// Builds the parts and sets the start value last, through setValue.
    void setUp() override;
    /// Hears Event::CHANGE before anyone else, and writes the value to the targets.
    virtual void onChange();

    std::string labelText_;

private:
    std::vector<Reflected*> targets_;
    std::string path_;
    double start_;
};

} // namespace glimmora
