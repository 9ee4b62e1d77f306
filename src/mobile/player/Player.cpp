#include "mobile/player/Player.h"

#include "foundation/config/GlobalSettings.h"
#include "mobile/player/chooser/PlayerSelectorAndroid.h"
#include "mobile/player/common/PlayerLook.h"
#include "runtime/tween/Tween.h"

namespace glimmora {

Player::Player() : selector_(std::dynamic_pointer_cast<PlayerSelectorAndroid>(globalSettings().playerSelectorClass()))
{
    selector_->on(PlayerSelectorAndroid::SONG_CTA_ANDROID_NATIVE_PLAYLIST, this, [this] { animateIn(); });
    addChild(selector_)->animateIn();
}

void Player::setSongCTA(EventDispatcher& songButton)
{
    selector_->setSongCTA(songButton);
}

void Player::switchPlayer()
{
    animateIn();
}

void Player::resize(int width, int height)
{
    w_ = width;
    selector_->resize(width, height);
}

void Player::animateIn(double, double)
{
    setVisible(true);
    tween(*this, PLAYER_SLIDE).x(0);
}

void Player::animateOut(double, double)
{
    tween(*this, PLAYER_SLIDE).x(-w_).then(this, [this] { setVisible(false); });
}

} // namespace glimmora
