/*
 * Runs one pick at a time: a Pick opens the dialog, starts an ID3Finder for each chosen file, and
 * adds a record to the list as each of them ends. When the records are as many as the finders, the
 * pick ends and the caller is told. The pick and the list live outside any object, so the callback
 * given to ResetAfterRun clears them.
 */
#include "audio/picker/AudioFileLoader.h"

#include "audio/picker/ID3Finder.h"
#include "platform/Dialogs.h"
#include "runtime/core/Run.h"

namespace glimmora {
namespace {

class Pick;

std::shared_ptr<Pick> inProgress;
std::vector<AudioFileData> found;
const ResetAfterRun reset{[] {
    inProgress.reset();
    found.clear();
}};

/// What a file without a title tag is called in the list: its name, without the extension.
std::string titleOf(const ID3Finder& probe, const std::string& fileName)
{
    if (!probe.title().empty())
        return probe.title();
    // The last dot counts: "a.b.mp3" becomes "a.b", while ".mp3" keeps its whole name.
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

/// One dialog, and the probes of the files that it gives.
class Pick : public Owner {
public:
    Pick(Callback<> onDone, Callback<> onCancel) : onDone_(std::move(onDone)), onCancel_(std::move(onCancel))
    {
        dialog_ = platform().dialogs().open(
            {.title = "Select a song", .filterName = "Music", .patterns = "*.mp3;*.wav;*.aif", .multiple = true},
            Callback<std::vector<PickedFile>>(this, &Pick::probe));
    }

private:
    void probe(const std::vector<PickedFile>& files)
    {
        for (const PickedFile& file : files) {
            ID3Finder* finder = finders_.emplace_back(make<ID3Finder>(file.url)).get();
            // The name is copied, since the list of picked files need not outlive this call.
            finder->on(Event::COMPLETE, this, [this, finder, name = file.name] { add(*finder, name); });
        }
        if (files.empty())
            finish(onCancel_);
    }

    void add(const ID3Finder& file, const std::string& name)
    {
        found.emplace_back(file.url(), titleOf(file, name), file.artist(), file.album(), file.duration());
        // This also comes true when files fail, because a failed probe completes too.
        if (found.size() == finders_.size())
            finish(onDone_);
    }

    static void finish(const Callback<>& report)
    {
        inProgress.reset();
        report();
    }

    Callback<> onDone_;
    Callback<> onCancel_;
    PendingPtr dialog_;
    std::vector<std::shared_ptr<ID3Finder>> finders_;
};

} // namespace

void AudioFileLoader::find(Callback<> onDone, Callback<> onCancel)
{
    if (inProgress)
        return;
    // Emptied before the dialog opens, so a cancelled pick leaves no songs behind.
    found.clear();
    inProgress = make<Pick>(std::move(onDone), std::move(onCancel));
}

const std::vector<AudioFileData>& AudioFileLoader::songs()
{
    return found;
}

} // namespace glimmora
