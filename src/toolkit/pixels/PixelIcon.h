#pragma once

#include "toolkit/pixels/BasePixelEffect.h"
#include "toolkit/pixels/IPixelAnimation.h"

namespace glimmora {

/// The body of all pixel icons. Its size is its glyph's, whatever is drawn at the moment.
class PixelIcon : public Sprite, public IPixelAnimation {
public:
    struct Glyph {
        std::string_view resource;
        int width;
        int height;
    };

    enum class Style {
        Highlighted, ///< grey, and in the highlight colour while hovered
        Plain,       ///< white, for its host to tint
    };

    explicit PixelIcon(const Glyph& glyph, Style style = Style::Highlighted);

    void animateIn(double delay = 0) override;
    void animateOut(double delay = 0) override;
    void onOver() override;
    void onOut() override;
    void destroy() override { effect_->destroy(); }
    void updateColour(Rgb colour) override;

    double width() const override { return effect_->iconWidth; }
    double height() const override { return effect_->iconHeight; }
    BasePixelEffect& effect() const { return *effect_; }

private:
    std::shared_ptr<BasePixelEffect> effect_;
};

} // namespace glimmora
