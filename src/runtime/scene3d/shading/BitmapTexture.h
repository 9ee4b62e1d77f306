#pragma once

#include "runtime/core/Owner.h"
#include "runtime/gpu/Texture.h"
#include "runtime/picture/Picture.h"

namespace glimmora {

/// A picture as an asset of the scene.
class BitmapTexture : public Owner {
public:
    explicit BitmapTexture(std::shared_ptr<const Picture> bitmapData) : bitmapData(std::move(bitmapData)) {}

    const std::shared_ptr<const Picture> bitmapData;

    /// Uploads the picture first if the GPU does not have it.
    void bind(int unit, Sampling sampling)
    {
        texture_.update(*bitmapData);
        texture_.bind(unit, sampling);
    }

private:
    Texture texture_;
};

} // namespace glimmora
