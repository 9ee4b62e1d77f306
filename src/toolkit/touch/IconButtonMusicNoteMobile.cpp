/*
 * Keeps a play and a pause picture in one hidden container with the ring, and shows the picture
 * that fits the playing state. The state is recorded even while the button is hidden, so that
 * animateIn can pick the right picture later. The pictures exist only once initParticleAnim has
 * run, and the methods that fade or tint them dereference them without a check, so it must come
 * first.
 */
#include "toolkit/touch/IconButtonMusicNoteMobile.h"

#include "engine/assets/Assets.h"
#include "foundation/config/TarvexColour.h"
#include "toolkit/common/Look.h"

namespace glimmora {

IconButtonMusicNoteMobile::IconButtonMusicNoteMobile()
    : IconButtonMusicNoteMobile(Style{.ring = {.radius = 31.5, .innerRadius = 23.5, .pieRadius = 31.5},
                                      .colour = TarvexColour::COLOUR_PIXEL_ICON_OVER,
                                      .playPicture = "_MobilePlayIcon",
                                      .pausePicture = "_MobilePauseIcon",
                                      .playNudge = {1, 0}})
{
}

IconButtonMusicNoteMobile::IconButtonMusicNoteMobile(const Style& style)
    : container_(addHiddenContainer(*this)), ring_(*container_, style.ring, style.colour), style_(style)
{
}

void IconButtonMusicNoteMobile::setIsPlaying(bool playing)
{
    // The state is kept even if the button is hidden. switchedTo_ is left alone then, because the
    // exchange comes second in the test.
    isPlaying_ = playing;
    if (!isAnimatedIn_ || std::exchange(switchedTo_, playing) == playing)
        return;
    // A fade-in that animateIn has left waiting would bring the old picture back.
    fadeOut(iconFor(!playing)).overwrite(Overwrite::All);
    fadeIn(iconFor(playing));
}

void IconButtonMusicNoteMobile::animateIn(double delay)
{
    isAnimatedIn_ = true;
    // With no last direction known, the next setIsPlaying cross-fades even if its value is
    // unchanged. Further calls with that value return early.
    switchedTo_.reset();
    fadeIn(*container_, delay);
    fadeIn(iconFor(isPlaying_), delay + FADE);
}

void IconButtonMusicNoteMobile::animateOut(double delay)
{
    isAnimatedIn_ = false;
    fadeIn(iconFor(isPlaying_), delay + FADE);
    fadeOut(*container_, delay);
}

void IconButtonMusicNoteMobile::showOverState()
{
    restyle(*playIcon_).tint(highlightColour_);
    restyle(*pauseIcon_).tint(highlightColour_);
}

void IconButtonMusicNoteMobile::showOutState()
{
    restyle(*playIcon_).removeTint();
    restyle(*pauseIcon_).removeTint();
}

void IconButtonMusicNoteMobile::updateHighlightColour(Rgb colour)
{
    highlightColour_ = colour;
    restyle(*ring_.progressCircle).tint(colour);
}

void IconButtonMusicNoteMobile::initParticleAnim()
{
    const auto addPicture = [this](std::string_view name, Point nudge) {
        auto picture = container_->addChild(Assets::get(name).create());
        // The box is the ring's full diameter, 63 by 63 for a radius of 31.5.
        centreIn(*picture, 2 * style_.ring.radius, 2 * style_.ring.radius, nudge);
        picture->setAutoAlpha(0);
        return picture;
    };
    playIcon_ = addPicture(style_.playPicture, style_.playNudge);
    pauseIcon_ = addPicture(style_.pausePicture, {});
}

} // namespace glimmora
