#pragma once

#include "mobile/player/common/PlayerLook.h"
#include "toolkit/touch/IconButtonMusicNoteMobile.h"

#include <algorithm>

namespace glimmora {

/// The footer's play button: larger than the song button, and in the player's blue.
class PlayPauseBtn : public IconButtonMusicNoteMobile {
public:
    static constexpr double RADIUS = 38.5;

    PlayPauseBtn()
        : IconButtonMusicNoteMobile({.ring = {.radius = RADIUS, .innerRadius = 30.5, .pieRadius = RADIUS},
                                     .colour = PLAYER_BLUE,
                                     .playPicture = "_SoundcloudPlayICon",
                                     .pausePicture = "_SoundcloudPauseIcon"})
    {
    }

    void setPercentage(double percentage) override { ring_.setPercentage(std::clamp(percentage, 0.0, 1.0)); }
};

} // namespace glimmora
