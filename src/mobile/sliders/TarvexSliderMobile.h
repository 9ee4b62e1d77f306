#pragma once

#include "desktop/sliders/TarvexSlider.h"

namespace glimmora {

/// The slider at the size of a finger, with a still thumb. One with a palette has no bar, so only its thumb moves it.
class TarvexSliderMobile : public TarvexSlider {
public:
    static constexpr double LONGEST_TRACK = 574;

    explicit TarvexSliderMobile(Reflected& target, std::string path = "x", double minimum = 0, double maximum = 1,
                                double start = 0.5, std::optional<std::string> label = {}, bool colourPalette = false);

    void updateHighlightColour(Rgb) override {}

protected:
    void buildParts() override;
    void buildThumb() override;
    void drawTrack() override;
    void drawHandle() override;
};

} // namespace glimmora
