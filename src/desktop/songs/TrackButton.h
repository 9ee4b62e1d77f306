#pragma once

#include "desktop/songs/TrackVO.h"
#include "toolkit/buttons/TextIconButton.h"

namespace glimmora {

class DisplacementGlitchEffect;
class IconButtonMusicNote;

/// One entry of the song list: a play button and the song's name, which makes way for the artist's when hovered.
class TrackButton : public TextIconButton {
public:
    explicit TrackButton(TrackVO record);

    TrackVO trackVO;

    bool isPlaying() const;
    /// False also lets the ring run back to 0. It may be called in every frame.
    void setIsPlaying(bool playing);
    double percentage() const;
    void setPercentage(double percentage);

    void updateHighlightColour(Rgb colour) override;

    double width() const override { return icon_->width() + label_->width(); }
    double height() const override { return icon_->height(); }

protected:
    void init(bool iconFirst) override;
    void onOver() override;
    void onOut() override;

private:
    IconButtonMusicNote& note() const;

    std::shared_ptr<DisplacementGlitchEffect> secondLine_;
    Rgb hoverColour_;
    double restingY_ = 0;
    /// The target of the ring's way back, which no other tween of the entry may replace.
    Owner rewind_;
    bool rewinding_ = false;
};

} // namespace glimmora
