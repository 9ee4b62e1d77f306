#pragma once

#include "engine/assets/Symbol.h"

namespace glimmora {

/// The symbols of the application itself and of every bundle that has been loaded, by name.
class Assets {
public:
    /// The symbol stays where it is until the run ends. Throws for a name that nothing defines.
    ///
    ///     logo_ = addChild(Assets::get("_TarvexLogo").create());
    static const Symbol& get(std::string_view name);

    /// Adds all of a bundle's symbols, or throws and adds none. A name keeps its first definition.
    static void addBundle(ByteView file);
};

} // namespace glimmora
