#pragma once

#include "platform/Bytes.h"
#include "platform/Pending.h"
#include "runtime/display/Sprite.h"

#include <optional>

namespace glimmora {

/// A track's cover in a dark box. Without an address it shows a placeholder; a cover that fails leaves it empty.
class Artwork : public Sprite {
public:
    static constexpr double BOX_SIDE = 72;

    explicit Artwork(const std::string& url);

private:
    void onLoaded(const std::optional<Bytes>& file);
    void show(std::shared_ptr<DisplayObject> picture);

    PendingPtr request_;
};

} // namespace glimmora
