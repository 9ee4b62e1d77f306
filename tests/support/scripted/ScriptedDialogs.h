/*
 * Records what the program asks of each kind of dialog and leaves it pending until a test supplies
 * the answer, which the jobs then deliver to the program's callback. The kinds have separate
 * queues, so an answer meant for a save cannot reach the photo library. The jobs and the network
 * are held by reference and must outlive this object.
 */
#pragma once

#include "platform/Dialogs.h"
#include "support/scripted/Question.h"
#include "support/scripted/ScriptedNetwork.h"

namespace glimmora {

/// Dialogs that stay open until the test answers them: `dialogs.saves.answer(SaveOutcome::Failed)`.
class ScriptedDialogs final : public Dialogs {
public:
    struct File {
        std::string name;
        Bytes content;
    };

    ScriptedDialogs(Jobs& jobs, ScriptedNetwork& network)
        : opens(jobs), saves(jobs), photos(jobs), alerts(jobs), network_(network)
    {
    }

    Question<OpenDialog, std::vector<PickedFile>> opens;
    Question<File, SaveOutcome> saves;
    Question<File, SaveOutcome> photos;
    Question<Alert, std::optional<int>> alerts;

    /// Answers an open dialog with files that the network then serves. None cancels it.
    void pick(std::vector<File> files)
    {
        std::vector<PickedFile> picked;
        for (File& file : files) {
            picked.push_back({file.name, "picked:" + file.name});
            // The address comes from the name alone, so a second file of the same name replaces
            // the first one's content: both would be at "picked:a.png".
            network_.files[picked.back().url] = std::move(file.content);
        }
        // The answer goes in last, when the network already has the content behind each address.
        opens.answer(std::move(picked));
    }

    PendingPtr open(OpenDialog dialog, std::function<void(std::vector<PickedFile>)> onPicked) override
    {
        return opens.ask(std::move(dialog), std::move(onPicked));
    }
    PendingPtr save(std::string defaultName, Bytes content, OnSaved onSaved) override
    {
        return saves.ask({std::move(defaultName), std::move(content)}, std::move(onSaved));
    }
    PendingPtr addToPhotoLibrary(std::string name, Bytes content, OnSaved onSaved) override
    {
        return photos.ask({std::move(name), std::move(content)}, std::move(onSaved));
    }
    PendingPtr alert(Alert alert, std::function<void(std::optional<int>)> onAnswer) override
    {
        return alerts.ask(std::move(alert), std::move(onAnswer));
    }

private:
    ScriptedNetwork& network_;
};

} // namespace glimmora
