/*
 * Shows file pickers, save dialogs and alerts by running zenity as a child process. open(), save()
 * and alert() each build a command line and pass it to show(), which leaves a job that polls the
 * process until it has closed. The exit status and the printed output then go to a callback, which
 * turns them into files, a save outcome or a button's index. addToPhotoLibrary() has nothing to
 * ask, so it writes at once and only reports through the same Jobs.
 */
#include "backends/native/ZenityDialogs.h"

#include "backends/native/PhotoLibrary.h"
#include "runtime/files/AtomicFile.h"

#include <algorithm>
#include <cctype>

namespace glimmora {

namespace fs = std::filesystem;

namespace {

// Zenity's exit statuses. open() takes whatever is not ACCEPTED as nothing picked, while save()
// tells a dismissal from a failure.
constexpr int ACCEPTED = 0, DISMISSED = 1;
/// Between the chosen files: the one thing that no path holds.
const std::string SEPARATOR = "//";

/// "*.jpg;*.png" as zenity wants it, and in either case: "*.[jJ][pP][gG] *.[pP][nN][gG]".
std::string globs(std::string_view patterns)
{
    std::string result;
    // The characters are unsigned because std::isalpha is undefined for a negative char, such as a
    // byte of a UTF-8 letter.
    for (const unsigned char c : patterns) {
        if (std::isalpha(c))
            result += {'[', static_cast<char>(std::tolower(c)), static_cast<char>(std::toupper(c)), ']'};
        else
            result += c == ';' ? ' ' : static_cast<char>(c);
    }
    return result;
}

template <class Write>
SaveOutcome attempt(Write write)
{
    try {
        write();
        return SaveOutcome::Saved;
    } catch (const std::system_error&) {
        // std::filesystem's errors derive from std::system_error, so they end here too. Other
        // exceptions pass through.
        return SaveOutcome::Failed;
    }
}

} // namespace

PendingPtr ZenityDialogs::show(ChildProcess::Command options, std::function<void(const ChildProcess::Result&)> onClosed)
{
    options.insert(options.begin(), "zenity");
    return jobs_.add([process = std::make_shared<ChildProcess>(options), onClosed = std::move(onClosed)] {
        // There is no result while the dialog is still open, and the false asks for another turn.
        auto result = process->poll();
        if (!result)
            return false;
        // Zenity ends its output with a newline. Just one is removed, as left in place it would
        // become part of the last path or keep a button's label from matching.
        if (result->output.ends_with('\n'))
            result->output.pop_back();
        onClosed(*result);
        return true;
    });
}

PendingPtr ZenityDialogs::open(OpenDialog dialog, std::function<void(std::vector<PickedFile>)> onPicked)
{
    ChildProcess::Command options{"--file-selection", "--title=" + dialog.title, "--separator=" + SEPARATOR};
    if (!dialog.patterns.empty())
        options.push_back("--file-filter=" + dialog.filterName + " | " + globs(dialog.patterns));
    if (dialog.multiple)
        options.push_back("--multiple");
    // Joining with an empty path adds a slash at the end, so that zenity opens the folder itself
    // and does not select it within its parent.
    if (dialog.photoLibrary)
        options.push_back("--filename=" + (picturesFolder() / "").string());

    return show(std::move(options), [this, onPicked = std::move(onPicked)](const ChildProcess::Result& result) {
        const std::string paths = result.status == ACCEPTED ? result.output : "";
        std::vector<PickedFile> picked;
        // Two files arrive as "/a/x.jpg///b/y.png". The first search finds 8, which gives
        // "/a/x.jpg", and the next path starts at 10 with its own slash. No separator follows it,
        // so it runs to the end, and from passes the size. Empty output skips the loop, and
        // onPicked gets an empty list.
        for (std::size_t from = 0; from < paths.size();) {
            const std::size_t to = std::min(paths.find(SEPARATOR, from), paths.size());
            const fs::path file = paths.substr(from, to - from);
            picked.push_back({file.filename(), files_.admit(file)});
            from = to + SEPARATOR.size();
        }
        onPicked(std::move(picked));
    });
}

PendingPtr ZenityDialogs::save(std::string defaultName, Bytes content, OnSaved onSaved)
{
    // The content waits inside the callback until the dialog closes, and no file is touched unless
    // a name was accepted.
    return show({"--file-selection", "--save", "--confirm-overwrite", "--filename=" + defaultName},
                [content = std::move(content), onSaved = std::move(onSaved)](const ChildProcess::Result& result) {
                    if (result.status == ACCEPTED)
                        onSaved(attempt([&] { replaceFile(result.output, asText(content)); }));
                    else
                        onSaved(result.status == DISMISSED ? SaveOutcome::Cancelled : SaveOutcome::Failed);
                });
}

PendingPtr ZenityDialogs::addToPhotoLibrary(std::string name, Bytes content, OnSaved onSaved)
{
    return jobs_.later(std::move(onSaved), attempt([&] { addPhoto(name, content); }));
}

PendingPtr ZenityDialogs::alert(Alert alert, std::function<void(std::optional<int>)> onAnswer)
{
    // Only extra buttons can be told from closing the window: zenity prints the label of the one pressed.
    ChildProcess::Command options{
        "--question", "--switch", "--no-markup", "--width=320", "--title=" + alert.title, "--text=" + alert.message};
    for (const std::string& button : alert.buttons)
        options.push_back("--extra-button=" + button);

    // The status is not looked at, because zenity exits with 1 for an extra button as well as for
    // a closed window. With the labels "Keep" and "Delete", the output "Delete" answers 1, and
    // output that matches no label answers nothing. Of two equal labels the first is reported.
    return show(std::move(options), [labels = alert.buttons, onAnswer](const ChildProcess::Result& result) {
        const auto pressed = std::find(labels.begin(), labels.end(), result.output);
        onAnswer(pressed == labels.end() ? std::nullopt : std::optional(static_cast<int>(pressed - labels.begin())));
    });
}

} // namespace glimmora
