#pragma once

#include "runtime/core/Callback.h"

#include <string>

namespace glimmora {

class Picture;

/// The image server's client: it uploads the user's face, and keeps the key that the share link is made from.
struct ShareUpload {
    /// `callback` comes exactly once, never before this has returned, and after both pictures have been let go.
    /// Without a face the upload fails. One that is still running is given up, and its callback comes first.
    static void upload(Callback<> callback, std::shared_ptr<const Picture> face,
                       std::shared_ptr<const Picture> thumbnail = nullptr);

    /// Whether the last upload has stored the face. The link works even if the thumbnail was lost.
    static bool succeeded();
    /// The share link of the last upload.
    static std::string url();
};

} // namespace glimmora
