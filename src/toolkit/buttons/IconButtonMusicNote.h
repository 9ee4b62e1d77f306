#pragma once

#include "toolkit/buttons/ToggleIconButton.h"
#include "toolkit/common/ProgressRing.h"

namespace glimmora {

/// The play button of a song entry: a note, or a pause sign while the song plays, in a ring that shows the progress.
class IconButtonMusicNote : public ToggleIconButton {
public:
    IconButtonMusicNote();

    bool isPlaying() const { return isOn(); }
    void setIsPlaying(bool playing) { setIsOn(playing); }
    double percentage() const { return ring_.percentage(); }
    void setPercentage(double percentage) { ring_.setPercentage(percentage); }

    /// Recolours the ring and the note. The pause sign keeps the highlight colour that it was built with.
    void updateHighlightColour(Rgb colour) override;

protected:
    void init() override;
    void initParticleAnim() override;
    PixelIcon& onAnim() const override { return *pauseAnim_; }

private:
    ProgressRing ring_;
    std::shared_ptr<PixelIcon> pauseAnim_;
};

} // namespace glimmora
