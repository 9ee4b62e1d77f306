/*
 * Lays out the bar with previous, play and next in a centred row and the logo at the right. Clicks
 * leave as events, while the play button's state and progress are set from outside. The
 * constructor adds the controls from left to right, as each is placed by the width of the row so
 * far.
 */
#include "mobile/player/frame/MusicPlayerFooter.h"

#include "engine/assets/Assets.h"
#include "mobile/player/frame/PlayPauseBtn.h"

namespace glimmora {
namespace {

constexpr double CONTROL_GAP = 44;
/// How far beyond its disc a step button still takes a finger.
constexpr double REACH = 18;

// One arrow picture serves both buttons: unturned for previous, turned by 180 degrees for next.
std::shared_ptr<Sprite> makeStepButton(double rotation)
{
    auto button = make<NavigationBtn>();
    button->addChild(Assets::get("_SoundcloudButtonBg").create());
    button->addChild(Assets::get("_SoundCloudPrevNextArrow").create());
    button->graphics().hitRect(button->localBounds().grown(REACH, REACH));
    button->setRotation(rotation);
    return button;
}

} // namespace

MusicPlayerFooter::MusicPlayerFooter()
    : background_(addChild(Assets::get("_SoundcloudToolbar").create())),
      logo_(addChild(Assets::get("_SoundcloudFooterLogo").create())), row_(add<Sprite>()),
      playPause_(make<PlayPauseBtn>())
{
    addControl(makeStepButton(0), MusicPlayerEvent::PREVIOUS);
    addControl(playPause_, MusicPlayerEvent::PLAY);
    addControl(makeStepButton(180), MusicPlayerEvent::NEXT);
    playPause_->animateIn();
}

void MusicPlayerFooter::addControl(std::shared_ptr<Sprite> button, MusicPlayerEvent::Type command)
{
    // Each gap already holds one step button's reach of 18, so 44 - 18 = 26 more are added.
    const double left = row_->children().empty() ? 0 : row_->width() + CONTROL_GAP - REACH;
    // A turned button can lie to the left of its origin, so its box is taken in the row's
    // coordinates.
    const Rect box = button->matrix().bounds(button->localBounds());
    button->setPosition(roundHalfUp(left - box.x), roundHalfUp(HEIGHT / 2 - box.centre().y));
    row_->addChild(button)->on(MouseEvent::CLICK, this, [this, command] { emit(command); });
}

void MusicPlayerFooter::setPercentage(double percentage)
{
    playPause_->setPercentage(percentage);
}

void MusicPlayerFooter::toggleToPlay()
{
    playPause_->setIsPlaying(true);
}

void MusicPlayerFooter::toggleToPause()
{
    playPause_->setIsPlaying(false);
}

void MusicPlayerFooter::resize(int width, int)
{
    background_->setWidth(width);
    row_->setX(roundHalfUp((width - row_->width()) / 2));
    logo_->setPosition(width - logo_->width() - PLAYER_MARGIN, roundHalfUp((HEIGHT - logo_->height()) / 2));
}

} // namespace glimmora
