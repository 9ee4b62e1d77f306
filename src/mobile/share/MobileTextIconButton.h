#pragma once

#include "toolkit/touch/MobileIconButton.h"

namespace glimmora {

/// A picture with a label to its right. It starts hidden.
class MobileTextIconButton : public MobileIconButton {
public:
    MobileTextIconButton(const Symbol& picture, const std::string& label);

    /// Shrinks the label until the button is no wider than that. It never enlarges it.
    void setWidth(double width) override;
    /// The label's scale; the picture keeps its size.
    double textScale() const { return labelHolder_->scaleX(); }
    void setScale(double scale);

private:
    const double pictureHeight_;
    const std::shared_ptr<Sprite> labelHolder_ = add<Sprite>();
};

} // namespace glimmora
