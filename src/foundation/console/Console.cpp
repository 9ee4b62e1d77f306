/*
 * Shows a history of traced lines above an input row and runs what is typed there. The constructor
 * makes addLine the trace listener, and each new line goes to the front of a bounded history from
 * which the rows are filled again. Enter parses the input into a term, evaluates it against the
 * root and traces the result, which brings it back as a line of history. Rows are made when the
 * console reaches the stage.
 */
#include "foundation/console/Console.h"

#include "foundation/console/Task.h"
#include "foundation/diagnostics/Trace.h"
#include "runtime/controls/ControlStyle.h"
#include "runtime/display/ChildEvent.h"
#include "runtime/display/Stage.h"

namespace glimmora {
namespace {

constexpr std::size_t ROWS = 10;
constexpr double ROW_HEIGHT = 16;

} // namespace

Console::Console(ICommandRoot& root) : Singleton(this), root_(root)
{
    // Listening starts before there are rows, so lines traced earlier wait in the history and
    // appear once the rows are made.
    setTraceListener({this, &Console::addLine});
    once(Event::ADDED_TO_STAGE, this, &Console::onAddedToStage);
}

void Console::onAddedToStage()
{
    parent()->on(ChildEvent::CHILD_ADDED, this, &Console::comeToFront);
    on(MouseEvent::MOUSE_DOWN, this, &Console::focusInput);
    stage()->on(Event::RESIZE, this, &Console::fitRows);
    setLinesToDisplay(ROWS);
    dtrace("Console initialized");
}

void Console::setLinesToDisplay(std::size_t count)
{
    // Rows are added and removed at the end of the list, so a change of count keeps the input row,
    // which is the first.
    while (lines_.size() < count)
        addRow();
    for (; lines_.size() > count; lines_.pop_back())
        removeChild(*lines_.back());
    // Rows lie above the console's own origin, the input row lowest. With 10 rows their tops run
    // from -16 to -160, and a y of 160 puts the highest at the parent's top edge.
    setY(ROW_HEIGHT * static_cast<double>(count));
    fitRows();
    showHistory();
}

void Console::addRow()
{
    const bool isInput = lines_.empty();
    TextField& row = *lines_.emplace_back(add<TextField>());
    row.setDefaultTextFormat(ControlStyle::textFormat());
    row.backgroundColor = isInput ? ControlStyle::RAISED : ControlStyle::WELL;
    row.editable = row.selectable = isInput;
    row.setHeight(ROW_HEIGHT);
    row.setY(-ROW_HEIGHT * static_cast<double>(lines_.size()));
    if (isInput)
        row.on(KeyboardEvent::KEY_DOWN, this, &Console::onKeyDown);
}

void Console::fitRows()
{
    for (const auto& row : lines_)
        row->setWidth(Stage::singleton->stageWidth());
}

void Console::addLine(const std::string& text)
{
    textLines_.push_front(text);
    if (textLines_.size() > MAXLINES)
        textLines_.pop_back();
    showHistory();
}

void Console::showHistory()
{
    // Row 0 is the input, so row n shows history entry n - 1. The loop ends with the shorter of
    // the two lists.
    for (std::size_t row = 1; row < lines_.size() && row <= textLines_.size(); ++row)
        lines_[row]->setText(textLines_[row - 1]);
}

void Console::toggle()
{
    setVisible(!visible());
    // Focus is given up when hiding, or keys would go on to a row that cannot be seen.
    if (const auto focus = Stage::singleton->focus(); focus && !visible() && contains(*focus))
        Stage::singleton->setFocus(nullptr);
}

void Console::comeToFront()
{
    if (parent())
        parent()->addChild(share(*this));
}

void Console::focusInput()
{
    stage()->setFocus(lines_.front().get());
}

// What throws on the way is reported, and leaves the command in the input row to be corrected.
void Console::onKeyDown(KeyboardEvent& event)
{
    if (event.keyCode != Key::ENTER)
        return;
    event.preventDefault();

    // This copy of the pointer keeps the input row alive even if the command changes the number of
    // rows.
    const auto input = lines_.front();
    const std::string command = input->text();
    const Task::Term term = Task::parse(command);
    // Quoted text or an unreadable command has nothing to run and only joins the history.
    if (std::holds_alternative<std::shared_ptr<Task>>(term) || std::holds_alternative<ObjectReference>(term))
        dtrace(Task::evaluate(term, root_));
    addLine(command);
    input->setText("");
}

} // namespace glimmora
