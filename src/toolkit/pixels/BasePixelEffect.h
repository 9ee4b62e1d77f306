#pragma once

#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"
#include "toolkit/pixels/ParticleController.h"

#include <optional>

namespace glimmora {

/// A small picture whose pixels slide in from the right edge, and out again. The out layer is the icon at rest; the
/// over layer assembles on top of it while `isOver` is set.
///
/// From the first animateIn or animateOut until destroy, it sends ContentEvent::ANIMATED_IN in every frame in which it
/// is assembled, and ANIMATED_OUT in every frame in which it is scattered.
class BasePixelEffect : public Sprite {
public:
    /// The two resources are glyph tables. Making an effect from a broken one throws.
    BasePixelEffect(int iconWidth, int iconHeight, ByteView outIconData, std::optional<ByteView> overIconData,
                    Rgb outColour, Rgb overColour);

    int iconWidth;
    int iconHeight;
    bool isOver = false;
    /// All three are none after destroy, and the over layer is none without its resource.
    std::shared_ptr<Picture> bitmapData;
    std::shared_ptr<ParticleController> outIconController;
    std::shared_ptr<ParticleController> overIconController;

    const GlyphTable& start_positions_out_icon() const { return out_.starts; }
    const GlyphTable& end_positions_out_icon() const { return out_.ends; }
    const GlyphTable& start_positions_over_icon() const { return over_.starts; }
    const GlyphTable& end_positions_over_icon() const { return over_.ends; }

    /// Switches in after the delay, and cancels nothing.
    void animateIn(double delay = 0);
    /// Cancels the switches that are waiting, and switches out after the delay.
    void animateOut(double delay = 0);
    void setIsAnimatingIn(bool in) { isAnimatingIn_ = in; }

    void startRender();
    void stopRender();
    /// Stops for good and frees the picture.
    void destroy();

protected:
    void setUp() override { init(); }
    virtual void init();
    virtual void initOutIcon();
    virtual void initOverIcon();
    virtual void onEnterFrame();

    /// Where the pixel that belongs at `end` comes from.
    virtual Point startOf(Point end) const { return {static_cast<double>(iconWidth), end.y}; }
    /// The frames that a pixel waits for each place that it lies from the middle of its table.
    virtual double delayFactor() const { return 0.4; }

private:
    struct Layer {
        GlyphTable ends;
        Rgb colour;
        GlyphTable starts = {};
    };

    std::shared_ptr<ParticleController> build(Layer& layer);

    Layer out_;
    Layer over_;
    bool hasOverLayer_;
    bool isAnimatingIn_ = false;
    std::shared_ptr<Bitmap> bitmap_;
    std::shared_ptr<EventDispatcher> effectObject_;
};

} // namespace glimmora
