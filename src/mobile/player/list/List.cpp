/*
 * Builds a row for each track, up to MAX_ITEMS, and remembers the position of the marked one. Taps
 * and steps both end in mark, which lights one row and puts out the others. New rows have no width
 * until the next resize, so that has to follow displayData.
 */
#include "mobile/player/list/List.h"

#include "mobile/player/common/MusicPlayerEvent.h"
#include "mobile/player/list/ListItem.h"

#include <algorithm>

namespace glimmora {

void List::displayData(const TrackEntries& data)
{
    clear();
    const auto count = static_cast<int>(std::min(data.size(), MAX_ITEMS));
    for (int index = 0; index < count; ++index) {
        const auto item = itemVector_.emplace_back(add<ListItem>(data[index], index + 1));
        item->setY(ListItem::HEIGHT * index);
        item->on(Event::SELECT, this, [this, index] {
            mark(index);
            emit(MusicPlayerEvent::MUSIC_SELECTED, currentStream());
        });
    }
}

void List::clear()
{
    itemVector_.clear();
    removeChildren();
}

void List::enable()
{
    for (const auto& item : itemVector_)
        item->enable();
}

void List::disable()
{
    for (const auto& item : itemVector_)
        item->disable();
}

double List::height() const
{
    return ListItem::HEIGHT * static_cast<double>(itemVector_.size());
}

void List::resize(int width, int height)
{
    for (const auto& item : itemVector_)
        item->resize(width, height);

    // A row is closed by the top edge of the next, and the last one by this line.
    graphics().clear().fillRect({0, this->height(), static_cast<double>(width), 1}, ListItem::BORDER_COLOR);
}

std::string List::streamAt(int index) const
{
    // The signed size keeps -1, which previousStream asks for at the first row, from comparing as
    // a huge number.
    return index >= 0 && index < std::ssize(itemVector_) ? itemVector_[index]->stream_url : std::string();
}

std::string List::stepTo(int index)
{
    // The address is looked up before anything changes, so a step beyond either end, or onto a row
    // without an address, leaves the mark and the position alone.
    std::string stream = streamAt(index);
    if (!stream.empty())
        mark(index);
    return stream;
}

void List::mark(int index)
{
    currentIndex_ = index;
    for (const auto& item : itemVector_)
        if (item->isON())
            item->switchOff();
    // On top, so that its glow lies over its neighbours.
    addChild(itemVector_[index])->switchOn();
}

} // namespace glimmora
