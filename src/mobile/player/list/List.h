#pragma once

#include "foundation/view/ContentBase.h"
#include "mobile/player/common/TrackEntry.h"

namespace glimmora {

class ListItem;

/// The rows of the track list, of which one may be marked. It sends MusicPlayerEvent::MUSIC_SELECTED for a tapped row.
class List : public ContentBase {
public:
    static constexpr std::size_t MAX_ITEMS = 25;

    /// Replaces the rows. None of the new ones is marked, but stepping goes on from the old position.
    void displayData(const TrackEntries& data);
    void clear();

    /// Both mark the neighbouring row and give its address. Without one that has an address they give the empty text.
    std::string nextStream() { return stepTo(currentIndex_ + 1); }
    std::string previousStream() { return stepTo(currentIndex_ - 1); }
    std::string currentStream() const { return streamAt(currentIndex_); }

    /// Starts and stops the scrolling of the titles that are too wide.
    void enable();
    void disable();

    double height() const override;
    void resize(int width, int height) override;

private:
    std::string streamAt(int index) const;
    std::string stepTo(int index);
    void mark(int index);

    std::vector<std::shared_ptr<ListItem>> itemVector_;
    int currentIndex_ = 0;
};

} // namespace glimmora
