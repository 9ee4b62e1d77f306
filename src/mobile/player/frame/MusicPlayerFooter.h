#pragma once

#include "foundation/view/ContentBase.h"
#include "mobile/player/common/MusicPlayerEvent.h"

namespace glimmora {

class PlayPauseBtn;

/// The track list's controls. It sends MusicPlayerEvent::PREVIOUS, PLAY and NEXT.
class MusicPlayerFooter : public ContentBase {
public:
    static constexpr double HEIGHT = 106;

    MusicPlayerFooter();

    /// How much of the track has been played, 0 to 1.
    void setPercentage(double percentage);
    /// Shows that music is playing, by offering the pause icon, and that it is not.
    void toggleToPlay();
    void toggleToPause();

    void showSoundcloudLogo() { logo_->setAlpha(1); }
    void hideSoundcloudLogo() { logo_->setAlpha(0); }

    double height() const override { return HEIGHT; }
    void resize(int width, int height) override;

private:
    /// Puts a button at the right end of the row.
    void addControl(std::shared_ptr<Sprite> button, MusicPlayerEvent::Type command);

    std::shared_ptr<Sprite> background_;
    std::shared_ptr<Sprite> logo_;
    std::shared_ptr<Sprite> row_;
    std::shared_ptr<PlayPauseBtn> playPause_;
};

} // namespace glimmora
