#pragma once

#include "engine/assets/Assets.h"
#include "toolkit/buttons/IconButton.h"
#include "toolkit/pixels/PixelIcons.h"

namespace glimmora {

/// The standard ring round one kind of icon.
template <class Icon>
class IconButtonWith : public IconButton {
protected:
    void initParticleAnim() override { particleAnim_ = addIcon<Icon>(); }
};

using IconButtonDownArrow = IconButtonWith<DownArrowAnimation>;
using IconButtonLeftArrow = IconButtonWith<LeftArrowAnimation>;
using IconButtonRightArrow = IconButtonWith<RightArrowAnimation>;
using IconButtonRestart = IconButtonWith<RestartIconAnimation>;

/// The social network's sign: a picture, which neither hovering nor the highlight colour changes.
class IconButtonFacebook : public IconButton {
public:
    double width() const override { return container_->width(); }
    double height() const override { return container_->height(); }

protected:
    void init() override { container_->addChild(Assets::get("_FacebookShareIcon").create()); }
};

} // namespace glimmora
