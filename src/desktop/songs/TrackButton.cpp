/*
 * Shows a song as an icon and a label, and makes room for a second line while the pointer is over
 * it. init must have run before a hover, since it makes the second line and notes the resting
 * height that the hover tweens work from. The playing state and the ring's percentage live in the
 * icon; the button itself only keeps whether the ring is on its way back to 0.
 */
#include "desktop/songs/TrackButton.h"

#include "foundation/config/TarvexColour.h"
#include "foundation/text/Strings.h"
#include "toolkit/buttons/IconButtonMusicNote.h"
#include "toolkit/common/InterfaceSound.h"
#include "toolkit/common/Label.h"
#include "toolkit/common/Look.h"
#include "toolkit/transitions/DisplacementGlitchEffect.h"

namespace glimmora {

namespace {

constexpr LabelStyle LINE{.size = 12, .colour = WHITE, .weight = Weight::Book, .letterSpacing = 0.5};
constexpr double LABEL_X = 28;
/// How far above and below the middle the two lines stand while both show.
constexpr double LINE_OFFSET = 7;
constexpr double SLIDE = 0.5, SECOND_LINE_DELAY = 0.1, RETURN_DELAY = 0.15;

} // namespace

// The base is built before trackVO, so the label reads firstLine while record still holds it; the
// move comes after.
TrackButton::TrackButton(TrackVO record)
    : TextIconButton(make<IconButtonMusicNote>(), makeLabel(upperCase(record.firstLine), LINE)),
      trackVO(std::move(record)), hoverColour_(TarvexColour::COLOUR_PIXEL_ICON_OVER)
{
}

void TrackButton::init(bool iconFirst)
{
    TextIconButton::init(iconFirst);
    labelContainer_->setX(LABEL_X);
    restingY_ = label_->y();
    secondLine_ = labelContainer_->add<DisplacementGlitchEffect>(makeLabel(upperCase(trackVO.secondLine), LINE));
    secondLine_->setY(restingY_ + LINE_OFFSET);
}

IconButtonMusicNote& TrackButton::note() const
{
    return static_cast<IconButtonMusicNote&>(*icon_);
}

bool TrackButton::isPlaying() const
{
    return note().isPlaying();
}

void TrackButton::setIsPlaying(bool playing)
{
    note().setIsPlaying(playing);
    if (playing && std::exchange(rewinding_, false))
        stopTweensOf(rewind_);
    // Calls that repeat in every frame must not start the tween afresh, so the call that starts it
    // sets rewinding_ and later ones return here. The test for 0 comes first, so that a ring at
    // rest does not set the flag.
    if (playing || percentage() == 0 || std::exchange(rewinding_, true))
        return;
    const auto get = [this] { return percentage(); };
    const auto set = [this](double value) { setPercentage(value); };
    tween(rewind_, FADE).to("percentage", get, set, 0).ease(quintOut).then(this, [this] { rewinding_ = false; });
}

double TrackButton::percentage() const
{
    return note().percentage();
}

void TrackButton::setPercentage(double percentage)
{
    note().setPercentage(percentage);
}

void TrackButton::updateHighlightColour(Rgb colour)
{
    hoverColour_ = colour;
    TextIconButton::updateHighlightColour(colour);
}

void TrackButton::onOver()
{
    icon_->showOverState();
    playSound("song_1.aif", 0.5);
    glowIn(*container_);
    tween(*label_, SLIDE).y(restingY_ - LINE_OFFSET).tint(hoverColour_).ease(quintOut);
    secondLine_->animateIn(SECOND_LINE_DELAY);
}

void TrackButton::onOut()
{
    icon_->showOutState();
    glowOut(*container_);
    tween(*label_, SLIDE).y(restingY_).removeTint().ease(quintOut).delay(RETURN_DELAY);
    secondLine_->animateOut();
}

} // namespace glimmora
