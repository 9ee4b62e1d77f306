#pragma once

#include "capture/saving/SaveTarget.h"

namespace glimmora {

/// The phone's saver: an entry in the photo library.
struct DesktopMobile {
    static void save(const std::shared_ptr<const Picture>& picture) { roll().save(picture.get()); }
    /// The library, which reports how each save has ended. It lasts for the whole run.
    static SaveTarget& roll();
};

} // namespace glimmora
