#pragma once

#include "runtime/core/Property.h"
#include "runtime/scene3d/shading/BitmapCubeTexture.h"
#include "runtime/scene3d/shading/BitmapTexture.h"
#include "runtime/scene3d/shading/PointLight.h"

#include <glm/vec3.hpp>

namespace glimmora {

/// Takes a material's ambient light and its reflections from a cube map. A copy shares the map.
struct EnvMapAmbientMethod {
    std::shared_ptr<BitmapCubeTexture> envMap;
};

/// An unseen ellipsoid, with a soft edge, that darkens whatever the camera sees through it.
struct Veil {
    /// The object in whose space it lies. Without one it does nothing.
    std::weak_ptr<ObjectContainer3D> anchor;
    glm::dvec3 centre{0}, radii{1};
};

/// How a mesh answers the light.
class TextureMaterial : public Owner, public Reflected {
public:
    /// Red, green and blue, 0 to 1. It multiplies the texture, where there is one.
    glm::vec3 albedo{1};
    std::shared_ptr<BitmapTexture> texture;
    /// In tangent space, green up. None is flat.
    std::shared_ptr<BitmapTexture> normalMap;
    double specular = 1;
    double gloss = 50;
    /// Without one, the ambient light is the picked light's.
    std::optional<EnvMapAmbientMethod> ambientMethod;
    std::shared_ptr<StaticLightPicker> lightPicker;
    Veil veil;

    /// "texture" and "normalMap" take a BitmapTexture.
    Property property(std::string_view name) override;
};

} // namespace glimmora
