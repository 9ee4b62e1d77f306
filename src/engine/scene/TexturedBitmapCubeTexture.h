#pragma once

#include "runtime/core/Property.h"
#include "runtime/scene3d/shading/BitmapCubeTexture.h"

namespace glimmora {

/// A cube texture that the asset queue can fill face by face.
class TexturedBitmapCubeTexture : public BitmapCubeTexture, public Reflected {
public:
    /// In the order of CubeFace. Each of these properties takes a BitmapTexture.
    static constexpr std::array<std::string_view, 6> FACE_PROPERTIES{"positiveXTexture", "negativeXTexture",
                                                                     "positiveYTexture", "negativeYTexture",
                                                                     "positiveZTexture", "negativeZTexture"};

    using BitmapCubeTexture::BitmapCubeTexture;

    Property property(std::string_view name) override;
};

} // namespace glimmora
