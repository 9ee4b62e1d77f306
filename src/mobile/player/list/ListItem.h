#pragma once

#include "foundation/view/ContentBase.h"
#include "mobile/player/common/PlayerLook.h"
#include "mobile/player/common/TrackEntry.h"
#include "mobile/player/list/Marquee.h"

namespace glimmora {

/// Such as "03:35" and "01:02:05". What is no length of time reads as none.
std::string durationText(double milliseconds);

/// One row of the track list: cover, number, title, artist and length. It sends Event::SELECT when it is clicked.
class ListItem : public ContentBase {
public:
    static constexpr double HEIGHT = 112;
    static constexpr Rgb BORDER_COLOR = PLAYER_RULE, BORDER_COLOR_ON = PLAYER_BLUE;

    /// `rank` is 1 for the first row.
    ListItem(const TrackEntry& entry, int rank);

    const std::string stream_url;

    /// Whether it is the marked row.
    bool isON() const { return isON_; }
    void switchOn() { setMarked(true); }
    void switchOff() { setMarked(false); }

    /// Starts and stops the scrolling of a title that is too wide.
    void enable();
    void disable() { marquee_.stop(); }

    void resize(int width, int height) override;

private:
    void setMarked(bool marked);
    void tileNoise();
    void redraw();

    int rank_;
    bool isON_ = false;
    double width_ = 0;

    std::shared_ptr<Sprite> noise_;
    std::shared_ptr<Shape> background_;
    std::shared_ptr<Shape> outline_;
    std::shared_ptr<Sprite> texts_;
    std::shared_ptr<Shape> textMask_;
    std::shared_ptr<TextField> number_;
    std::shared_ptr<TextField> title_;
    std::shared_ptr<TextField> user_;
    std::shared_ptr<TextField> duration_;
    Marquee marquee_;
};

} // namespace glimmora
