/*
 * Puts a note and a pause sign into a progress ring, which stands in for the ring that buildRing
 * would draw.
 */
#include "toolkit/buttons/IconButtonMusicNote.h"

#include "foundation/config/TarvexColour.h"
#include "toolkit/pixels/PixelIcons.h"

namespace glimmora {
namespace {

constexpr ProgressRing::Size RING{.radius = 11.5, .innerRadius = 8.5, .pieRadius = 28};
constexpr Point NOTE_NUDGE{1, 0};

} // namespace

IconButtonMusicNote::IconButtonMusicNote() : ring_(*container_, RING, TarvexColour::COLOUR_PIXEL_ICON_OVER) {}

void IconButtonMusicNote::updateHighlightColour(Rgb colour)
{
    restyle(*ring_.progressCircle).tint(colour);
    ToggleIconButton::updateHighlightColour(colour);
}

void IconButtonMusicNote::init()
{
    // Taken over before the icons are added, because the button's width() and height() read
    // outerCircle_ and addIcon centres on them.
    outerCircle_ = ring_.outerCircle;
    innerCircle_ = ring_.innerCircle;
    initParticleAnim();
}

void IconButtonMusicNote::initParticleAnim()
{
    particleAnim_ = addIcon<MusicNoteAnimation>(NOTE_NUDGE);
    pauseAnim_ = addIcon<MusicPauseAnimation>();
}

} // namespace glimmora
