#pragma once

#include "engine/shell/Main.h"

namespace glimmora {

/// The entry class of the desktop build, in a web page and in a window alike.
class MainDesktop : public Main {
protected:
    void init() override;
};

} // namespace glimmora
