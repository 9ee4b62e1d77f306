#pragma once

#include "capture/saving/SaveTarget.h"

namespace glimmora {

/// The desktop's saver: a JPEG file, through the file-save dialog.
struct Desktop {
    static constexpr std::string_view DEFAULT_FILENAME = "Tarvex Glimmora";

    static void save(const std::shared_ptr<const Picture>& picture) { fr().save(picture.get()); }
    /// The dialog, which reports how each save has ended. It lasts for the whole run.
    static SaveTarget& fr();
};

} // namespace glimmora
