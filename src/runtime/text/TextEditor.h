#pragma once

#include "platform/Input.h"
#include "runtime/text/StyledText.h"

#include <algorithm>

namespace glimmora {

/// A selection in a text, which is a caret while it is empty, and what keys do with it.
class TextEditor {
public:
    explicit TextEditor(StyledText& text) : text_(text) {}

    std::size_t caret() const { return std::min(caret_, text_.size()); }
    std::size_t begin() const { return std::min(anchor_, caret()); }
    std::size_t end() const { return std::min(std::max(anchor_, caret_), text_.size()); }

    /// Without `extend`, the selection collapses there.
    void moveCaret(std::size_t index, bool extend);
    /// Follows Left, Right, Home and End. False for any other key.
    bool navigate(unsigned key, bool extend);

    /// Puts typed text in the selection's place, without its control characters. False if that changes nothing.
    bool insert(std::string_view typed, bool allowLineBreaks);
    /// Removes the selection, or else the character beside the caret. False if there is none.
    bool erase(bool forwards);

private:
    bool replaceSelection(const StyledText& replacement);

    StyledText& text_;
    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;
};

} // namespace glimmora
