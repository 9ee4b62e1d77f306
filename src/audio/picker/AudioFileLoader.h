#pragma once

#include "audio/picker/AudioFileData.h"
#include "runtime/core/Callback.h"

#include <vector>

namespace glimmora {

/// Lets the user pick sound files of their own, and finds out what they are.
class AudioFileLoader {
public:
    AudioFileLoader() = delete;

    /// Opens the file dialog. `onDone` comes when every picked file has been probed, `onCancel` when none was picked.
    /// A call before one of them has come is ignored.
    static void find(Callback<> onDone, Callback<> onCancel);

    /// The files of the last pick, in the order in which their probes ended. One without a title tag has its file
    /// name, without the extension, for its title.
    static const std::vector<AudioFileData>& songs();
};

} // namespace glimmora
