#pragma once

#include "platform/Bytes.h"

#include <string>

namespace glimmora {

/// A reader of outside bytes, with what the program goes on to do with its result.
struct Reader {
    std::string name; ///< also that of its folder of cases
    /// Returns whatever the bytes are. It throws, or trips a sanitizer, only at a fault.
    void (*read)(ByteView bytes);
};

/// All but the server's need a running application on the scripted platform, and GlobalSettings.
std::vector<Reader> programReaders();
std::vector<Reader> serverReaders();

std::vector<Reader> allReaders();

/// Throws for a promise that a reader has broken.
void demand(bool kept, const char* promise);

} // namespace glimmora
