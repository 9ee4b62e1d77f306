#pragma once

#include "toolkit/buttons/IconButton.h"
#include "toolkit/common/Label.h"

namespace glimmora {

/// An icon button and a label, side by side. It takes the pointer from the end of animateIn to the start of animateOut.
class TextIconButton : public ButtonBase {
public:
    /// The label must have its text already: the layout is made once, from its size.
    TextIconButton(std::shared_ptr<IconButton> icon, std::shared_ptr<TextField> label, bool iconFirst = true);

    /// Each sends its ContentEvent when its fade is due to end, even if another call has come between.
    virtual void animateIn(double delay = 0);
    virtual void animateOut(double delay = 0);
    virtual void updateHighlightColour(Rgb colour) { icon_->updateHighlightColour(colour); }
    virtual void destroy() { icon_->destroy(); }

    const std::shared_ptr<TextField>& label() const { return label_; }
    /// Changes which field lights up on hovering, and lays nothing out again.
    void setLabel(std::shared_ptr<TextField> label) { label_ = std::move(label); }

protected:
    void setUp() override { init(iconFirst_); }
    virtual void init(bool iconFirst);
    virtual void animatedIn();
    virtual void animatedOut();
    void onOver() override;
    void onOut() override;

    std::shared_ptr<IconButton> icon_;
    std::shared_ptr<TextField> label_;
    std::shared_ptr<Sprite> labelContainer_;
    std::shared_ptr<Sprite> container_; ///< holds the icon and the label container, and takes the glow

private:
    bool iconFirst_;
};

} // namespace glimmora
