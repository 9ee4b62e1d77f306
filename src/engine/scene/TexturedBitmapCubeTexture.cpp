/*
 * Turns a face's property name into a setter for that face, so that a texture assigned by name
 * hands over its bitmap.
 */
#include "engine/scene/TexturedBitmapCubeTexture.h"

#include "engine/scene/AssetProperty.h"
#include "runtime/scene3d/shading/BitmapTexture.h"

#include <algorithm>

namespace glimmora {

Property TexturedBitmapCubeTexture::property(std::string_view name)
{
    const auto found = std::find(FACE_PROPERTIES.begin(), FACE_PROPERTIES.end(), name);
    if (found == FACE_PROPERTIES.end())
        return {};
    // Position 2, "positiveYTexture", becomes the CubeFace of value 2.
    const auto face = static_cast<CubeFace>(found - FACE_PROPERTIES.begin());
    return assetProperty<BitmapTexture>([this, face](auto texture) { setFace(face, texture->bitmapData); });
}

} // namespace glimmora
