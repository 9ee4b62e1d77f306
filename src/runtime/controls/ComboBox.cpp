/*
 * Keeps the texts and the index of the one shown, and builds the open list afresh on the stage
 * each time. A click runs open; a click on a row runs choose, and one on the sheet, a key, a
 * resize or removal from the stage runs close. Changes from code end in select, which is silent,
 * while choose also emits SELECT.
 */
#include "runtime/controls/ComboBox.h"

#include "runtime/controls/ControlStyle.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace glimmora {
namespace {

constexpr double ARROW_ROOM = 20;

} // namespace

using namespace ControlStyle;

ComboBox::ComboBox(double width) : Button({}, width, TextAlign::Left)
{
    // Replaces the width that Button gave: of 100, the text gets 76 and ends where the arrow's
    // room begins.
    label().confine(width - PADDING - ARROW_ROOM);
    const auto arrow = add<Shape>();
    arrow->graphics().fillPolygon({{-4, -2}, {4, -2}, {0, 3}}, ACCENT);
    arrow->setPosition(width - ARROW_ROOM / 2, ROW_HEIGHT / 2);

    on(MouseEvent::CLICK, this, &ComboBox::open);
    on(Event::REMOVED_FROM_STAGE, this, &ComboBox::close);
}

void ComboBox::setItems(std::vector<std::string> items)
{
    // Open rows hold indices into the old items, so they must go before others take their place.
    if (items != items_)
        close();
    items_ = std::move(items);
    select({});
}

void ComboBox::setSelectedItem(std::string_view item)
{
    const auto found = std::find(items_.begin(), items_.end(), item);
    select(found == items_.end() ? std::nullopt : std::optional<std::size_t>(found - items_.begin()));
}

void ComboBox::select(std::optional<std::size_t> index)
{
    selected_ = index;
    setCaption(index ? items_.at(*index) : "");
}

void ComboBox::choose(std::size_t index)
{
    // Closing and selecting come before the event, so that its listeners find the new state.
    close();
    select(index);
    emit(Event::SELECT);
}

void ComboBox::open()
{
    if (isOpen() || items_.empty() || !stage())
        return;

    // The list lies over everything, on a sheet that catches the click that dismisses it.
    Stage& root = *stage();
    list_ = root.add<Sprite>();
    list_->graphics().hitRect({0, 0, root.stageWidth(), root.stageHeight()});
    list_->on(MouseEvent::CLICK, this, &ComboBox::close);
    root.on(KeyboardEvent::KEY_DOWN, this, &ComboBox::close);
    root.on(Event::RESIZE, this, &ComboBox::close);

    // Rows share their edges, and carry on in a further column where the stage ends.
    const Rect box = getBounds(root);
    Point corner{box.x, box.bottom()};
    for (std::size_t index = 0; index < items_.size(); ++index) {
        const auto row = list_->add<Button>(items_[index], box.width, TextAlign::Left);
        row->setPosition(corner.x, corner.y);
        row->on(MouseEvent::CLICK, this, [this, index] { choose(index); });
        // An empty selection equals no index, so no row is marked then.
        if (index == selected_)
            row->add<Shape>()->graphics().fillRect({1, 1, 2, ROW_HEIGHT - 2}, ACCENT);

        corner.y += ROW_HEIGHT - 1;
        // With the box's bottom at 50 and a stage 100 high, rows start at 50 and 67; the next
        // would end at 102, so it opens a new column.
        if (corner.y + ROW_HEIGHT > root.stageHeight())
            corner = {corner.x + box.width, box.bottom()};
    }
}

void ComboBox::close()
{
    // list_ is emptied before the removal, so a further call finds nothing to do.
    if (const auto list = std::exchange(list_, nullptr))
        list->removeFromParent();
}

} // namespace glimmora
