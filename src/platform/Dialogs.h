#pragma once

#include "platform/Bytes.h"
#include "platform/Pending.h"

#include <functional>
#include <optional>
#include <string>

namespace glimmora {

struct OpenDialog {
    std::string title;
    std::string filterName;
    std::string patterns; ///< such as "*.jpg;*.gif;*.png"
    bool multiple = false;
    bool photoLibrary = false; ///< pick from the device's photos
};

struct PickedFile {
    std::string name;
    /// Stands for the file for the rest of the run: the network and the sound service both accept it.
    /// They accept no address of a user's file but those that a dialog gave.
    std::string url;
};

enum class SaveOutcome { Saved, Cancelled, Failed };

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons; ///< one or two
};

/// The system's dialogs. None holds up the frame loop. In a page the file dialogs need the user's recent gesture.
class Dialogs {
public:
    using OnSaved = std::function<void(SaveOutcome)>;

    virtual ~Dialogs() = default;

    /// Reports no files when the dialog is cancelled or cannot be shown.
    [[nodiscard]] virtual PendingPtr open(OpenDialog dialog, std::function<void(std::vector<PickedFile>)> onPicked) = 0;
    [[nodiscard]] virtual PendingPtr save(std::string defaultName, Bytes content, OnSaved onSaved) = 0;
    /// Never replaces a photo that is there already.
    [[nodiscard]] virtual PendingPtr addToPhotoLibrary(std::string name, Bytes content, OnSaved onSaved) = 0;
    /// Reports the index of the button pressed, or nothing when the alert was dismissed.
    [[nodiscard]] virtual PendingPtr alert(Alert alert, std::function<void(std::optional<int>)> onAnswer) = 0;
};

} // namespace glimmora
