#pragma once

#include "runtime/controls/Button.h"

#include <optional>

namespace glimmora {

/// Shows one of a list of texts, and the whole list when it is clicked. It sends Event::SELECT for the user's choice.
class ComboBox : public Button {
public:
    explicit ComboBox(double width);

    const std::vector<std::string>& items() const { return items_; }
    /// Leaves nothing selected. Other items than before also close the list.
    void setItems(std::vector<std::string> items);

    std::optional<std::size_t> selectedIndex() const { return selected_; }
    /// Empty while nothing is selected.
    std::string selectedItem() const { return caption(); }
    /// Selects the first item equal to the text, or nothing. It sends no event.
    void setSelectedItem(std::string_view item);

    bool isOpen() const { return list_ != nullptr; }

protected:
    /// The user has picked an item: closes the list, shows the item and sends SELECT.
    virtual void choose(std::size_t index);

private:
    void select(std::optional<std::size_t> index);
    void open();
    void close();

    std::vector<std::string> items_;
    std::optional<std::size_t> selected_;
    std::shared_ptr<Sprite> list_;
};

} // namespace glimmora
