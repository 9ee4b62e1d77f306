/*
 * Shows a fitted picture on black in one step and later slides it off to the left. COMPLETE goes
 * out before the slide starts, so its listeners can act while the picture still covers the stage.
 * Once the slide ends, the children are removed and the sprite is hidden.
 */
#include "mobile/intro/IntroMobile.h"

#include "engine/assets/Assets.h"
#include "foundation/content/Content.h"
#include "foundation/view/DisplayUtils.h"
#include "runtime/tween/Tween.h"
#include "toolkit/common/Label.h"

namespace glimmora {

namespace {

constexpr double SLIDE = 0.6;
constexpr int VERSION_SIZE = 14;
constexpr double VERSION_MARGIN = 32;

} // namespace

IntroMobile::IntroMobile()
{
    picture_->addChild(Assets::get("_MobileIntroBg").create());
    const auto version = addChild(makeLabel(Content::text("mobile/versionnumber"), {.size = VERSION_SIZE}));
    version->setPosition(VERSION_MARGIN, VERSION_MARGIN);
    setAutoAlpha(0);
}

void IntroMobile::resize(int width, int height)
{
    graphics().clear().fillRect({0, 0, 1.0 * width, 1.0 * height}, BLACK);
    DisplayUtils::fit(*picture_, width, height, true);
}

void IntroMobile::animateIn(double, double)
{
    setAutoAlpha(1);
    animatedIn();
}

void IntroMobile::animateOut(double, double delay)
{
    emit(Event::COMPLETE);
    tween(*this, SLIDE).x(x() - width()).delay(delay).then(this, &IntroMobile::animatedOut);
}

void IntroMobile::animatedOut()
{
    // Nothing adds the picture and the version text again, so this view serves for one showing.
    removeChildren();
    ContentBase::animatedOut();
    setVisible(false);
}

} // namespace glimmora
