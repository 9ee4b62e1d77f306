/*
 * Draws three pictures on top of one another and changes look by fading them against each other.
 * The default picture shows while the button is off, the selected picture and the cross while it
 * is on. The starting look is applied by init with no duration.
 */
#include "mobile/overlay/GlimmoraSectionBtn.h"

#include "engine/assets/Assets.h"
#include "runtime/tween/Tween.h"

namespace glimmora {

namespace {

constexpr double DEFAULT_INSET = 26, CROSS_INSET = 52;
constexpr Rect TOUCH_AREA{15, 0, 88, GlimmoraSectionBtn::HEIGHT};

} // namespace

GlimmoraSectionBtn::GlimmoraSectionBtn(Rgb colour, bool selected)
    : startsSelected_(selected), default_(addPicture("_MobileSectionBt", DEFAULT_INSET)),
      selected_(addPicture("_MobileSectionBt_selected", 0)), cross_(addPicture("_MobileSectionBtCross", CROSS_INSET))
{
    default_->colorize(colour);
    selected_->colorize(colour);
    graphics().hitRect(TOUCH_AREA);
    buttonMode = true;
    // Taps are reported for the button, not for one of its pictures.
    mouseChildren = false;
}

std::shared_ptr<Sprite> GlimmoraSectionBtn::addPicture(std::string_view symbol, double inset)
{
    auto picture = addChild(Assets::get(symbol).create());
    picture->setPosition(inset, inset);
    return picture;
}

void GlimmoraSectionBtn::init(const ContentOptions&)
{
    showSelected(startsSelected_, 0);
}

void GlimmoraSectionBtn::showSelected(bool selected, double duration)
{
    // The pictures stay visible at alpha 0, so that the touch area is the same in both looks.
    const auto show = [duration](Sprite& picture, bool shown) {
        // A fade still running is replaced, so quick switching ends in the look asked for last.
        tween(picture, duration).alpha(shown ? 1 : 0).overwrite(Overwrite::All);
    };
    show(*default_, !selected);
    show(*selected_, selected);
    show(*cross_, selected);
}

} // namespace glimmora
