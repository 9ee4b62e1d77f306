#pragma once

#include "foundation/xml/XmlElement.h"
#include "runtime/core/Callback.h"

#include <optional>

namespace glimmora {

/// The content document: every text that the screens show, the song lists and the addresses of outside services.
struct Content {
    /// Its root. None before the load and after one that failed.
    static std::optional<XmlElement> DATA;

    /// Loads the document of the build's language. `onDone` comes whether or not that succeeds.
    static void load(Callback<> onDone);
    /// Why the load left DATA empty: a message that names the file and is fit to show.
    static const std::string& failure();

    /// The text at a path such as "face/next". Empty where there is no such element.
    static std::string text(std::string_view path);
    /// The children of that name of the element at a path: `elements("songs/kindro", "SongData")`.
    static XmlElement::List elements(std::string_view path, std::string_view name);
};

} // namespace glimmora
