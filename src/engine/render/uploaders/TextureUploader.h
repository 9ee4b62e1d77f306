#pragma once

#include "engine/render/uploaders/IUploader.h"
#include "runtime/scene3d/shading/BitmapTexture.h"

namespace glimmora {

/// Binds a picture to a sampler: smoothed, clamped and without mipmaps. It is uploaded once in each GPU context.
class TextureUploader final : public IUploader {
public:
    TextureUploader(std::shared_ptr<const Picture> bitmap, int sampler) : texture(std::move(bitmap)), sampler(sampler)
    {
    }

    BitmapTexture texture;
    const int sampler;

    void upload(GpuProxy&) override { texture.bind(sampler, {}); }
};

} // namespace glimmora
