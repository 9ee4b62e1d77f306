/*
 * Turns presses, drags, keys and entered text into caret moves and edits. The editor changes the
 * selection and the text; the field then scrolls to the caret and, after an edit, lays out anew
 * and sends CHANGE. The scroll and the time of the last caret move, both set in followCaret,
 * decide where and when selectionMarks shows the caret.
 */
#include "platform/System.h"
#include "runtime/core/FrameClock.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace glimmora {
namespace {

constexpr Rgb SELECTION_COLOUR = 0x808080;
constexpr double SELECTION_ALPHA = 0.55;
constexpr double CARET_WIDTH = 1;
constexpr double BLINK_SECONDS = 1;

bool isTyping(const KeyboardEvent& event)
{
    // Ctrl and Alt together are how some keyboards reach their third symbols.
    const unsigned key = event.keyCode;
    return event.modifiers.ctrl == event.modifiers.alt && (key >= Key::SPACE || key == Key::BACKSPACE);
}

} // namespace

void TextField::setSelection(std::size_t anchor, std::size_t caret)
{
    // The first call drops the old selection and sets the anchor; the second extends from there.
    editor_.moveCaret(anchor, false);
    editor_.moveCaret(caret, true);
    followCaret();
}

std::string TextField::selectedText() const
{
    return toPlainText(text_, editor_.begin(), editor_.end());
}

void TextField::listen()
{
    on(MouseEvent::MOUSE_DOWN, this, &TextField::onPress);
    on(KeyboardEvent::KEY_DOWN, this, &TextField::onKeyDown);
    on(TextEvent::TEXT_INPUT, this, [this](const TextEvent& event) { type(event.text); });
}

void TextField::onPress(const MouseEvent& event)
{
    Stage* stage = this->stage();
    if (!stage || !(selectable || editable))
        return;
    moveCaretTo(event.stagePosition, event.modifiers.shift);
    // Ends an earlier drag whose MOUSE_UP never arrived, so that its listeners do not pile up.
    stage->off(this);
    // Heard on the stage, so the selection keeps following a pointer that has left the field.
    stage->on(MouseEvent::MOUSE_MOVE, this, [this](const MouseEvent& move) { moveCaretTo(move.stagePosition, true); });
    stage->on(MouseEvent::MOUSE_UP, this, [this, stage] { stage->off(this); });
}

void TextField::onKeyDown(KeyboardEvent& event)
{
    if (!selectable && !editable)
        return;
    const bool navigated = editor_.navigate(event.keyCode, event.modifiers.shift);
    if (navigated)
        followCaret();
    const bool shortcut = event.modifiers.ctrl && !event.modifiers.alt;
    const bool used = navigated || (shortcut ? useShortcut(event.keyCode) : editable && useEditingKey(event.keyCode));

    // The default of any other key is to become text, and that of Ctrl+V to paste.
    if (used)
        event.preventDefault();
    // Keys that are about to become text stop here too, but keep their default, since that is what
    // brings the text.
    if (used || (editable && (isTyping(event) || (shortcut && event.keyCode == 'V'))))
        event.stopPropagation();
}

bool TextField::useShortcut(unsigned key)
{
    if (key == 'A') {
        selectAll();
        return true;
    }
    const bool cut = key == 'X' && editable;
    // With nothing selected the clipboard keeps its content, and the key rises on as unused.
    if ((key != 'C' && !cut) || editor_.begin() == editor_.end())
        return false;
    // The copy comes before the erasing, which would leave no selection to copy.
    platform().system().copyToClipboard(selectedText());
    if (cut && editor_.erase(true))
        edited();
    return true;
}

bool TextField::useEditingKey(unsigned key)
{
    // In a single-line field Enter falls through as unused, so a parent can act on it.
    if (key == Key::ENTER && multiline) {
        type("\n");
        return true;
    }
    if (key != Key::BACKSPACE && key != Key::DELETE)
        return false;
    if (editor_.erase(key == Key::DELETE))
        edited();
    // The key is used up even when erase reports no change; just CHANGE is left out then.
    return true;
}

void TextField::type(std::string_view text)
{
    // The listener is there for every field, so a read-only one turns text away here.
    if (editable && editor_.insert(text, multiline))
        edited();
}

void TextField::edited()
{
    // The caret's place is read from the new layout, and CHANGE goes last so that listeners find
    // the field up to date.
    layOut();
    followCaret();
    emit(Event::CHANGE);
}

void TextField::moveCaretTo(Point stagePosition, bool extend)
{
    // The text's origin includes the scroll, so taking it off gives a place in the whole text, not
    // just in the visible part.
    editor_.moveCaret(layout_.indexAt(globalToLocal(stagePosition) - textOrigin()), extend);
    followCaret();
}

void TextField::followCaret()
{
    // Restarts the blinking, so the caret is lit right after it moves.
    caretMovedAt_ = frameClock().seconds();
    const double room = std::max(box_.width - 2 * GUTTER, 0.0), caret = layout_.gapAt(editor_.caret()).x;
    // Scrolls no further than needed. With a room of 96, a scroll of 0 and the caret at 150, the
    // inner clamp gives 54. The outer one leaves no gap on the right once the text has become
    // shorter.
    const double scroll = std::clamp(std::clamp(scroll_, caret - room, caret), 0.0, std::max(textWidth() - room, 0.0));
    // The scroll is drawn into the picture, so a new one makes it stale.
    if (std::exchange(scroll_, scroll) != scroll)
        picture_.reset();
}

bool TextField::hasFocus() const
{
    return Stage::singleton && Stage::singleton->focus().get() == this;
}

Graphics TextField::selectionMarks() const
{
    Graphics marks;
    const auto mark = [&](const Rect& inText, Rgb colour, double alpha) {
        marks.fillRect(Matrix{}.translated(textOrigin().x, textOrigin().y).bounds(inText).intersected(box_), colour,
                       alpha);
    };
    for (const Rect& box : layout_.boxes(editor_.begin(), editor_.end()))
        mark(box, SELECTION_COLOUR, SELECTION_ALPHA);

    // Lit for the first half of each second: at 0.2 s after the last move, dark at 0.7 s, lit
    // again at 1.2 s.
    const bool lit = std::fmod(frameClock().seconds() - caretMovedAt_, BLINK_SECONDS) < BLINK_SECONDS / 2;
    if (editable && lit && editor_.begin() == editor_.end())
        mark(layout_.gapAt(editor_.caret()).grown(CARET_WIDTH / 2, 0), format_.color, 1);
    return marks;
}

} // namespace glimmora
