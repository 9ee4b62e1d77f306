#pragma once

#include "toolkit/buttons/ButtonBase.h"
#include "toolkit/common/Label.h"

namespace glimmora {

/// A radio button with a label on its right. A click does not select it; that is for its host.
class SimpleRadioButton : public ButtonBase {
public:
    explicit SimpleRadioButton(std::shared_ptr<TextField> label) : label_(std::move(label)) {}

    bool selected() const { return selected_; }
    void setSelected(bool selected);

    void animateIn(double delay = 0);
    /// Lingers for the length of a fade before it fades out.
    void animateOut(double delay = 0);
    void showOverState();
    /// Does nothing while it is selected.
    void showOutState();

protected:
    void setUp() override { init(); }
    virtual void init();
    void onOver() override;
    void onOut() override { showOutState(); }

    std::shared_ptr<Shape> outerCircle_;
    std::shared_ptr<Shape> middleCircle_;
    std::shared_ptr<Shape> innerCircle_;
    std::shared_ptr<Sprite> container_;

private:
    std::shared_ptr<TextField> label_;
    bool selected_ = false;
};

} // namespace glimmora
