#pragma once

#include "foundation/typography/BaseTextFormat.h"
#include "runtime/display/TextField.h"

namespace glimmora {

/// Makes the text fields of the screens and widgets.
///
///     label_ = addChild(TextFactory::create(FuturaStdBook, BaseTextFormat(), WHITE, 12));
struct TextFactory {
    using Format = std::optional<BaseTextFormat>;
    /// These keep the format's own colour and size.
    static constexpr std::uint32_t KEEP_COLOUR = 0xFFFFFFFF;
    static constexpr int KEEP_SIZE = -1;

    static std::shared_ptr<TextField> create(const FontClass& fontClass = {}, Format format = {},
                                             std::uint32_t colour = KEEP_COLOUR, int size = KEEP_SIZE);
    /// The same as create.
    static std::shared_ptr<TextField> getText(const FontClass& fontClass = {}, Format format = {},
                                              std::uint32_t colour = KEEP_COLOUR, int size = KEEP_SIZE);

    /// Empties a field and styles it. Without a font class it takes the format's, or else the font used last.
    /// Without a format it takes the shared one, which then keeps the colour and the size for the next such call.
    static void apply(TextField& field, const FontClass& fontClass = {}, Format format = {},
                      std::uint32_t colour = KEEP_COLOUR, int size = KEEP_SIZE);
};

} // namespace glimmora
