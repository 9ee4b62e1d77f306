#pragma once

#include "foundation/console/ICommandRoot.h"
#include "foundation/text/Strings.h"
#include "foundation/text/ToText.h"
#include "runtime/core/Run.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"

#include <deque>

namespace glimmora {

/// A band across the top of its parent: a row to type commands in, under the latest lines of dtrace.
/// No build makes one; a developer who wants it adds it, with `add<Console>(root)`.
class Console : public Sprite, public Singleton<Console> {
public:
    static constexpr std::size_t MAXLINES = 500;

    /// The root must outlive the console.
    explicit Console(ICommandRoot& root);

    /// The number of rows, the input row among them. None until the console is on the stage.
    std::size_t linesToDisplay() const { return lines_.size(); }
    void setLinesToDisplay(std::size_t count);

    /// The history, newest first.
    const std::deque<std::string>& textLines() const { return textLines_; }
    void addLine(const std::string& text);
    template <class... Values>
    void print(const Values&... values)
    {
        addLine(join({toText(values)...}, ","));
    }

    void toggle();

private:
    void onAddedToStage();
    void addRow();
    void fitRows();
    void showHistory();
    void comeToFront();
    void focusInput();
    void onKeyDown(KeyboardEvent& event);

    ICommandRoot& root_;
    std::deque<std::string> textLines_;
    std::vector<std::shared_ptr<TextField>> lines_;
};

} // namespace glimmora
