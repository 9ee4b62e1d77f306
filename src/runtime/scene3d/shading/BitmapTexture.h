#pragma once

#include "runtime/core/Owner.h"
#include "runtime/picture/Picture.h"

namespace glimmora {

/// A picture as an asset of the scene. The renderer keeps its copy on the GPU for as long as the texture lasts.
class BitmapTexture : public Owner {
public:
    explicit BitmapTexture(std::shared_ptr<const Picture> bitmapData) : bitmapData(std::move(bitmapData)) {}

    const std::shared_ptr<const Picture> bitmapData;
};

} // namespace glimmora
