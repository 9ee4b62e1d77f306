/*
 * Puts a scalable label beside a picture of fixed size. Each change of scale goes through
 * setScale, which also centres the label on the picture's height and rebuilds the hit area.
 */
#include "mobile/share/MobileTextIconButton.h"

#include "mobile/common/TextShadow.h"
#include "toolkit/common/Label.h"

namespace glimmora {

namespace {

constexpr LabelStyle STYLE{.size = 47, .colour = WHITE, .weight = Weight::Book};
constexpr double LABEL_X = 75;

} // namespace

MobileTextIconButton::MobileTextIconButton(const Symbol& picture, const std::string& label)
    : MobileIconButton(picture), pictureHeight_(picture.bounds().height)
{
    labelHolder_->addChild(makeLabel(label, STYLE))->setGlow(TEXT_SHADOW);
    setScale(1);
}

void MobileTextIconButton::setWidth(double width)
{
    // A width of 575 leaves 500 for the label, so one 625 wide gets the scale 0.8.
    setScale(std::min(1.0, (width - LABEL_X) / labelHolder_->localBounds().width));
}

void MobileTextIconButton::setScale(double scale)
{
    labelHolder_->setScale(scale);
    labelHolder_->setPosition(LABEL_X, (pictureHeight_ - labelHolder_->height()) / 2);
    graphics().clear();
    setupHit();
}

} // namespace glimmora
