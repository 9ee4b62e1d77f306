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
            finder->on(Event::COMPLETE, this, [this, finder] { add(*finder); });
        }
        if (files.empty())
            finish(onCancel_);
    }

    void add(const ID3Finder& file)
    {
        found.emplace_back(file.url(), file.title(), file.artist(), file.album(), file.duration());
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
    found.clear();
    inProgress = make<Pick>(std::move(onDone), std::move(onCancel));
}

const std::vector<AudioFileData>& AudioFileLoader::songs()
{
    return found;
}

} // namespace glimmora
