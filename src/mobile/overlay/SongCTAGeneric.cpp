/*
 * Shows a round button that reports progress and play state, under a touch area that takes the
 * taps for it. A call to init must come first, because the other methods use the parts it builds.
 * Taps are accepted from animateIn until animateOut.
 */
#include "mobile/overlay/SongCTAGeneric.h"

#include "runtime/tween/DelayedCall.h"
#include "toolkit/touch/IconButtonMusicNoteMobile.h"

namespace glimmora {

namespace {

constexpr double GONE_AFTER = 0.6;

} // namespace

void SongCTAGeneric::init(const ContentOptions&)
{
    const auto holder = add<Sprite>();
    holder->mouseEnabled = holder->mouseChildren = false;
    button_ = holder->add<IconButtonMusicNoteMobile>();

    touchArea_ = add<Shape>();
    // The area first has the button's bounds; resize later replaces them with the size it is
    // given.
    touchArea_->graphics().hitRect(localBounds());
    buttonMode = true;
    takeTaps(false);
}

void SongCTAGeneric::resize(int width, int height)
{
    touchArea_->graphics().clear().hitRect({0, 0, 1.0 * width, 1.0 * height});
}

void SongCTAGeneric::animateIn(double, double delay)
{
    takeTaps(true);
    on(MouseEvent::CLICK, this, &SongCTAGeneric::onTap);
    button_->animateIn(delay);
}

void SongCTAGeneric::animateOut(double, double delay)
{
    takeTaps(false);
    button_->animateOut(delay);
    delayedCall(GONE_AFTER, this, [this] { animatedOut(); });
}

void SongCTAGeneric::setPercentage(double percentage)
{
    button_->setPercentage(percentage);
}

void SongCTAGeneric::setIsPlaying(bool playing)
{
    button_->setIsPlaying(playing);
}

void SongCTAGeneric::onTap()
{
    button_->showGlow();
}

} // namespace glimmora
