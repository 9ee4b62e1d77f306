#pragma once

#include "engine/assets/BundleFormat.h"
#include "runtime/display/Sprite.h"

namespace glimmora {

/// One named thing of a bundle: a piece of art, a sound or a glyph table.
class Symbol {
public:
    Symbol(std::string name, bundle_format::Kind kind, const bundle_format::Placement& placement, Bytes content);

    const std::string& name() const { return name_; }

    /// A new sprite that shows the art at its logical size, with the registration point at its origin.
    /// Throws as picture() does.
    std::shared_ptr<Sprite> create() const;
    /// The rectangle that the art takes in such a sprite.
    Rect bounds() const;

    /// The art's pixels, decoded on first use and shared from then on. Throws for a symbol that is no picture.
    const std::shared_ptr<const Picture>& picture() const;
    /// The picture's pixels to one logical pixel.
    double density() const;

    /// The content as it was packed: a glyph table, or the file of a sound or a picture.
    ByteView bytes() const { return *content_; }
    /// The same, for a holder that may outlast the symbol. The pointer is the same every time.
    const std::shared_ptr<const Bytes>& content() const { return content_; }

private:
    std::string name_;
    bundle_format::Kind kind_;
    bundle_format::Placement placement_;
    std::shared_ptr<const Bytes> content_;
    mutable std::shared_ptr<const Picture> picture_;
};

} // namespace glimmora
