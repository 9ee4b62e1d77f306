/*
 * Edits a StyledText held by reference, through a selection between an anchor and a caret. Typing
 * and erasing both end in replaceSelection, which swaps the selected run and collapses the
 * selection behind the new text. Movement goes through moveCaret, which clamps to the text's
 * present length.
 */
#include "runtime/text/TextEditor.h"

namespace glimmora {

void TextEditor::moveCaret(std::size_t index, bool extend)
{
    caret_ = std::min(index, text_.size());
    if (!extend)
        anchor_ = caret_;
}

bool TextEditor::navigate(unsigned key, bool extend)
{
    const bool collapse = !extend && begin() != end();
    switch (key) {
    case Key::LEFT: moveCaret(collapse || caret() == 0 ? begin() : caret() - 1, extend); return true;
    case Key::RIGHT: moveCaret(collapse ? end() : caret() + 1, extend); return true;
    case Key::HOME: moveCaret(0, extend); return true;
    case Key::END: moveCaret(text_.size(), extend); return true;
    default: return false;
    }
}

bool TextEditor::insert(std::string_view typed, bool allowLineBreaks)
{
    StyledText accepted = fromPlainText(typed);
    std::erase_if(accepted, [&](const StyledCharacter& character) {
        return character.code < ' ' && !(allowLineBreaks && character.code == '\n');
    });
    // When the filter leaves nothing, the selection stays as it was instead of being deleted.
    return !accepted.empty() && replaceSelection(accepted);
}

bool TextEditor::erase(bool forwards)
{
    if (begin() == end()) {
        moveCaret(caret(), false);
        // Selects one neighbour, or nothing where the text has none on that side.
        navigate(forwards ? Key::RIGHT : Key::LEFT, true);
    }
    return replaceSelection({});
}

bool TextEditor::replaceSelection(const StyledText& replacement)
{
    // Read before the text changes: putting "X" over 1 to 3 of "abcd" gives "aXd" with the caret
    // at 2.
    const std::size_t from = begin(), to = end();
    const auto at = [&](std::size_t index) { return text_.begin() + static_cast<std::ptrdiff_t>(index); };
    text_.insert(text_.erase(at(from), at(to)), replacement.begin(), replacement.end());
    moveCaret(from + replacement.size(), false);
    return from != to || !replacement.empty();
}

} // namespace glimmora
