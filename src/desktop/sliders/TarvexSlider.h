#pragma once

#include "engine/tuning/bound/VisHSlider.h"

namespace glimmora {

class DisplacementGlitchEffect;
class PixelIcon;
class TextField;

/// A slider in the brand's style: a label over a thin, marked bar. It shows, and takes the pointer, only while it is
/// glitched in, and passes on the transition's ContentEvents. The bar follows `setWidth`.
class TarvexSlider : public VisHSlider {
public:
    explicit TarvexSlider(Reflected& target, std::string path = "x", double minimum = 0, double maximum = 1,
                          double start = 0.5, std::optional<std::string> label = {}, bool colourPalette = false);

    /// Unlike a plain slider's, it sends Event::CHANGE, and so reaches the target, whenever the value differs.
    void setValue(double value) override;
    /// The handle's height plus the label's.
    double height() const override;

    virtual void updateHighlightColour(Rgb colour);
    virtual void animateIn(double delay = 0);
    virtual void animateOut(double delay = 0);

protected:
    /// The looks of the label and the bar. The defaults are the desktop's.
    struct Style {
        Point trackSize{165.75, 3};
        int labelSize = 13;
        Rgb labelColour = 0x999999;
        double barY = 23; ///< from the top of the label
        Rgb trackColour = 0x3A3A3A;
        double trackAlpha = 1;
        Rgb fillColour = 0x999999;
        std::string_view mark = "_SliderHash";
        double markY = 6; ///< from the top of the bar
        std::string_view palette = "_colourPicker";
    };

    /// A subclass changes it in its constructor.
    Style style_;

    void setUp() override;
    void buildParts() override;
    /// Gives the handle its picture.
    virtual void buildThumb();
    /// Also fits the fill, the marks and the palette to the track's length.
    void drawTrack() override;
    void drawHandle() override;
    void onChange() override;

    const bool isColourPicker_;
    std::shared_ptr<DisplacementGlitchEffect> displacementAnim_;
    std::shared_ptr<Sprite> sliderContainer_; ///< the label and the bar
    std::shared_ptr<TextField> sliderLabel_;
    std::shared_ptr<Sprite> barContainer_;
    std::shared_ptr<Shape> trackPercent_;   ///< the fill; it lies in the track
    std::shared_ptr<Sprite> colourPallete_; ///< none without a palette
    std::shared_ptr<PixelIcon> trackThumbAnim_;

private:
    std::shared_ptr<Sprite> addDecoration(std::string_view symbol);

    std::vector<std::shared_ptr<Sprite>> marks_;
};

} // namespace glimmora
