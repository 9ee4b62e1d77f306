#pragma once

#include "platform/Bytes.h"

#include <array>

namespace glimmora {

class Cameras;
class Dialogs;
class HostPage;
class Login;
class Mixer;
class Network;
class PictureCodec;
class Surface;
class System;
struct Options;

/// The files that are part of the program itself: a backend has them in memory before the program starts.
enum class BuiltIn { BookFont, MediumFont, Symbols };

inline constexpr std::array BUILT_IN_PATHS{"assets/builtin/book.otf", "assets/builtin/medium.otf",
                                           "assets/builtin/application.bundle"};

/// Everything that the program needs from a machine. It outlives the program.
class Platform {
public:
    virtual ~Platform() = default;

    virtual const Options& options() const = 0;
    virtual ByteView builtIn(BuiltIn file) = 0;

    virtual Surface& surface() = 0;
    virtual System& system() = 0;
    virtual Network& network() = 0;
    virtual PictureCodec& codec() = 0;
    virtual Login& login() = 0;
    virtual Cameras& cameras() = 0;
    virtual Dialogs& dialogs() = 0;
    virtual Mixer& mixer() = 0;
    /// None outside a web page.
    virtual HostPage* hostPage() = 0;
};

} // namespace glimmora
