#pragma once

#include "engine/scene/TexturedBitmapCubeTexture.h"
#include "runtime/core/Run.h"
#include "runtime/scene3d/shading/TextureMaterial.h"

namespace glimmora {

/// What all headphones are shaded with. Making it asks the asset queue for the cube maps, which are red until they
/// come.
class Global3DAssets : public Singleton<Global3DAssets> {
public:
    Global3DAssets();

    /// The flat normal.
    const std::shared_ptr<BitmapTexture> blankNormalsTexture;
    /// The glow inside the head.
    const std::shared_ptr<PointLight> lightCenter;
    const std::shared_ptr<StaticLightPicker> lightPicker;
    const std::shared_ptr<TexturedBitmapCubeTexture> cubeMapHard;
    const std::shared_ptr<TexturedBitmapCubeTexture> cubeMapSoft;
    const EnvMapAmbientMethod reflectiveAmbientHardMethod{cubeMapHard};
    const EnvMapAmbientMethod reflectiveAmbientSoftMethod{cubeMapSoft};
};

} // namespace glimmora
